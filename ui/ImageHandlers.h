// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes sure the toolkit can decode PNG and ICO data; cheap when it already can.
void EnsureImageHandlers();
