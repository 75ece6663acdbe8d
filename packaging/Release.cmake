# SPDX-License-Identifier: GPL-3.0-or-later
# Who makes Runbolt and where it is published: read by the AppStream metainfo, the changelog and the package, so
# each fact is written once. The version itself is the project's (project() in the top CMakeLists.txt).
include_guard(DIRECTORY)

# The day the current project version was released and what it brought: the metainfo's <release> and the package
# changelog's entry. The note fits one changelog line (76 characters).
set(RUNBOLT_RELEASE_DATE "2026-12-22")
set(RUNBOLT_RELEASE_NOTE "First Debian package, with manual pages, Bash completion and AppStream data.")

# The AppStream component id (reverse DNS of the project's domain), the home page and the maintainer. They are
# placeholders in the reserved example.org domain until the project has a domain of its own; a distributor sets
# them at configure time (-DRUNBOLT_HOMEPAGE=...).
set(RUNBOLT_APPSTREAM_ID "org.example.Runbolt" CACHE STRING "AppStream component id")
set(RUNBOLT_HOMEPAGE "https://runbolt.example.org" CACHE STRING "The project's home page")
set(RUNBOLT_MAINTAINER "Runbolt maintainers <maintainers@runbolt.example.org>" CACHE STRING
    "The package maintainer, as Name <address>")
# Who publishes Runbolt and holds its copyright: the Windows programs' version information and the installer's
# Apps & features entry.
set(RUNBOLT_PUBLISHER "Runbolt maintainers")
set(RUNBOLT_COPYRIGHT "Copyright © 2026 Runbolt maintainers. Licensed under GPL-3.0-or-later.")
# Where the screenshot the build makes (data/screenshots/groups.png in the build tree) is published.
set(RUNBOLT_SCREENSHOT_URL "${RUNBOLT_HOMEPAGE}/screenshots/groups.png" CACHE STRING
    "The published address of the Groups window screenshot")
