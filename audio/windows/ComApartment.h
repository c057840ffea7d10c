// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps COM initialised on the calling thread for the object's lifetime. The
// toolkit usually initialised it already; each successful initialisation is
// balanced by one uninitialisation, and a thread already in the other
// apartment model is used as it is.
class ComApartment {
public:
    // Throws WinUtil::WindowsError when COM cannot be initialised.
    ComApartment();
    ~ComApartment();

    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_ = false;
};
