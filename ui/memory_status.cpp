/*
 * Scans a meminfo text for the total and the available memory and turns them into a byte total and
 * a percentage in use; separate functions write such figures as text. The reader passes its two
 * parsed figures straight to the load calculation, so a caller gets both results or none.
 */
#include "ui/memory_status.h"

#include <QFile>
#include <QTextStream>

#include <cmath>

namespace ventora::ui {
namespace {

// The value of a "Name:   1234 kB" line in bytes, or nothing when the line is malformed.
std::optional<quint64> kilobytesField(const QString& line) {
    // Skipping empty parts makes a run of padding spaces one separator: "MemTotal:   1234 kB"
    // splits into "MemTotal:", "1234" and "kB", so the number is part 1 and becomes 1263616 bytes.
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 2) return std::nullopt;
    bool ok = false;
    const quint64 kilobytes = parts[1].toULongLong(&ok);
    if (!ok) return std::nullopt;
    return kilobytes * 1024;
}

} // namespace

std::optional<MemoryStatus> readMemoryStatus(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    std::optional<quint64> total, available;
    QTextStream in(&file);
    for (QString line; in.readLineInto(&line);) {
        if (line.startsWith(QLatin1String("MemTotal:")))
            total = kilobytesField(line);
        else if (line.startsWith(QLatin1String("MemAvailable:")))
            available = kilobytesField(line);
    }
    if (!total || !available || *total == 0) return std::nullopt;
    return MemoryStatus{*total, memoryLoad(*total, *available)};
}

int memoryLoad(quint64 totalBytes, quint64 availableBytes) {
    if (totalBytes == 0) return 0;
    // The amounts are unsigned, so an available amount above the total would wrap to a huge
    // number; it counts as nothing used instead.
    const quint64 used = availableBytes < totalBytes ? totalBytes - availableBytes : 0;
    // A total of 8000 with 5000 available leaves 3000 used, 37.5 percent, which lround takes to
    // 38.
    return static_cast<int>(std::lround(100.0 * static_cast<double>(used) / static_cast<double>(totalBytes)));
}

QString formatKilobytes(quint64 bytes, const QLocale& locale) {
    // Whole kilobytes, rounded; the C locale would leave out the separators unless told otherwise.
    const quint64 kilobytes = bytes / 1024 + (bytes % 1024 >= 512 ? 1 : 0);
    // The caller's locale is const, so a copy gets the changed option; its other number options
    // stay as they were.
    QLocale withSeparators = locale;
    withSeparators.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return withSeparators.toString(kilobytes) + QStringLiteral(" KB");
}

QString formatMemoryLoad(int percent) {
    return QStringLiteral("%1 %").arg(percent);
}

} // namespace ventora::ui
