/*
 * Finds sounds by base name in the sound folders and hands the chosen file to an external player.
 * One sound is computed here and written as a WAV file in the runtime folder each time it is
 * played, so that the player gets a path for it too. A failure at either step ends in a beep.
 */
#include "kit/prompts/Sounds.h"

#include "kit/forms/Beep.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QDataStream>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <numbers>

namespace fenlock {
namespace {

QFileInfoList soundFiles()
{
    QStringList folders =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "sounds", QStandardPaths::LocateDirectory);
    folders << systemPath("/Library/Sounds");

    QFileInfoList files;
    for (const QString& folder : folders) {
        QDirIterator walk(folder, {"*.oga", "*.ogg", "*.wav", "*.flac", "*.aif", "*.aiff", "*.au"}, QDir::Files,
                          QDirIterator::Subdirectories);
        while (walk.hasNext())
            files << walk.nextFileInfo();
    }
    return files;
}

/// Our own sound, as a WAV file: two bell-like notes, a fourth apart.
QByteArray chime()
{
    constexpr quint32 rate = 22050;
    constexpr quint32 sampleCount = rate * 4 / 5;
    constexpr quint16 sampleSize = 2;
    const auto note = [](double hertz, double age) {
        // Silent before its start, then a rise to full level over 5 ms (age * 200 reaches 1 at
        // 0.005), which avoids a click, under an exponential decay.
        return age < 0 ? 0
                       : std::sin(2 * std::numbers::pi * hertz * age) * std::min(age * 200, 1.0) * std::exp(-8 * age);
    };

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size counts what follows it: 36 bytes of headers and 17640 samples of two bytes, 35316
    // in all. QDataStream writes as many bytes as the operand's type has, so the types here are
    // part of the format.
    out << 36 + sampleCount * sampleSize;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) /* PCM */ << quint16(1) /* mono */ << rate << rate * sampleSize << sampleSize
        << quint16(8 * sampleSize);
    out.writeRawData("data", 4);
    out << sampleCount * sampleSize;
    for (quint32 sample = 0; sample < sampleCount; ++sample) {
        const double time = double(sample) / rate;
        // Each note stays within 1, so their sum reaches at most 22000 and fits 16 bits. The
        // second note joins after 0.14 s.
        out << qint16(11000 * (note(880, time) + note(659.25, time - 0.14)));
    }
    return bytes;
}

std::optional<QString> pathOfSound(const QString& name)
{
    if (name == ownSoundName) {
        const Result<QString> folder = runtimeFolder();
        const QString path = folder.valueOr({}) + '/' + name + ".wav";
        return folder && writeFile(path, chime(), {.durable = false}) ? std::optional(path) : std::nullopt;
    }
    // The first file found wins, so a later one of the same name is listed but not played.
    for (const QFileInfo& file : soundFiles())
        if (file.completeBaseName() == name)
            return file.absoluteFilePath();
    return {};
}

bool startPlayer(const QString& path)
{
    const QStringList players[] = {{"paplay"}, {"pw-play"}, {"canberra-gtk-play", "--file"}};
    // The first program installed decides; when it fails to start, the others are not tried.
    for (const QStringList& player : players)
        if (const QString program = QStandardPaths::findExecutable(player.front()); !program.isEmpty())
            return QProcess::startDetached(program, player.mid(1) << path);
    return false;
}

} // namespace

QStringList soundNames()
{
    QStringList names;
    for (const QFileInfo& file : soundFiles())
        names << file.completeBaseName();
    return names << ownSoundName;
}

void playSound(const QString& name)
{
    if (const auto path = pathOfSound(name); !path || !startPlayer(*path))
        beep();
}

} // namespace fenlock
