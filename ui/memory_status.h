#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The two memory figures of the About box: the total physical memory and the share of it in use,
// read from the kernel's /proc/meminfo, and the way the box writes them.
namespace ventora::ui {

struct MemoryStatus {
    quint64 totalBytes = 0;
    int loadPercent = 0; // memory in use, 0..100
};

// Reads MemTotal and MemAvailable from a meminfo file; nothing when the file cannot be read or lacks
// either figure.
std::optional<MemoryStatus> readMemoryStatus(const QString& path = QStringLiteral("/proc/meminfo"));

// The share of memory in use, in whole percent, from the total and the available amount.
int memoryLoad(quint64 totalBytes, quint64 availableBytes);

// A size in bytes as whole kilobytes (1024 bytes) with the locale's thousands separators and " KB":
// 64 MiB is "65,536 KB" in English.
QString formatKilobytes(quint64 bytes, const QLocale& locale);

// A percentage as the number and " %": "42 %".
QString formatMemoryLoad(int percent);

} // namespace ventora::ui
