/*
 * Tests bundles on folders built in the test's home: which ones a search finds, and how one gives
 * out its texts and the functions in its code.
 */
#include "platform/Bundle.h"

#include "support/Testing.h"

#include <QFile>

#include <dlfcn.h>

namespace fenlock {
namespace {

using namespace test;

QStringList namesOf(const std::vector<Bundle>& bundles)
{
    QStringList names;
    // Cuts each path down to the part below the searched folder.
    for (const Bundle& bundle : bundles)
        names << bundle.path().section("/found/", 1);
    return names;
}

TEST(Bundle, TheSearchEntersPlainFoldersOnly)
{
    // Two of these are found. The inner bundle lies inside another one, B has a different ending,
    // E differs in case, and file.bundle is not a folder.
    for (const QString name : {"A.bundle/Inner.bundle/x", "B.plugin/x", "E.Bundle/x", "file.bundle", "Sub/C.bundle/x"})
        putFile(homePath("found/" + name));
    // Points back at its own parent, so a search that followed links would go round in circles.
    QFile::link(homePath("found"), homePath("found/loop"));

    EXPECT_EQ(namesOf(createBundleFromDirectory(homePath("found"))), (QStringList{"A.bundle", "Sub/C.bundle"}));
    EXPECT_EQ(namesOf(createBundleFromDirectory(homePath("found"), "bundle", BundleSearch::FolderOnly)),
              QStringList{"A.bundle"});
    EXPECT_TRUE(createBundleFromDirectory(homePath("missing")).empty());
}

TEST(Bundle, GivesItsTextsAndItsFunctions)
{
    putFile(homePath("A.bundle/Contents/Info.plist"), "{ CFBundleExecutable = Code; }");
    putFile(homePath("A.bundle/Contents/Resources/English.lproj/InfoPlist.strings"), R"("Name" = "Plain text";)");
    const Bundle bundle(homePath("A.bundle"));
    EXPECT_EQ(bundle.localizedString("Name", "InfoPlist"), "Plain text");
    // A missing key comes back as the text itself.
    EXPECT_EQ(bundle.localizedString("Other", "InfoPlist"), "Other");
    // The property list names the code, but no such file exists yet, so loading fails; the same
    // object succeeds once the link is there.
    EXPECT_FALSE(bundle.load());

    Dl_info qtCore{}; // Any shared object will do as the bundle's code.
    ASSERT_TRUE(dladdr(dlsym(RTLD_DEFAULT, "qVersion"), &qtCore));
    QFile::link(qtCore.dli_fname, homePath("A.bundle/Contents/Code.so"));
    ASSERT_TRUE(bundle.load());
    EXPECT_STREQ(bundle.function<const char*()>("qVersion")(), qVersion());
    // A function that the code lacks gives null, so callers have to check before they call.
    EXPECT_EQ(bundle.function<void()>("missing"), nullptr);
}

} // namespace
} // namespace fenlock
