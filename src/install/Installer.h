#pragma once

// Installs the bundle: replaces the bundle folder with an empty one, writes the embedded
// archive to the temporary folder, has "tar" unpack it, writes the uninstall script and has
// "REG" register the product. The two commands run elevated in their own processes and are
// not waited for. Only std::filesystem::filesystem_error leaves it (no bundle folder to
// replace, no temporary folder); nothing else is reported.
void InstallProduct();
