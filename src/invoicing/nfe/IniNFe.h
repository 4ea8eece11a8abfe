#pragma once
// The program's INI file as the NF-e data modules read it, and what both do to their NF-e component before their
// own settings: the component's design-time choices and its INI sections.
//
// The INI file is the program's file name with ".ini", in the program's folder (TAVOREN_HOME or the executable's).
// Besides the sections "DANFE" and "WebService" that the modules read, it carries the component's own sections
// ("DFe": certificate file or data, password, the authorities of the services' certificates; "NFe": the services
// file), read by TConfiguracoes::LerIni. It holds the certificate password, so the installation keeps it readable
// by its owner only.

#include "framework/data/PastaPrograma.h"

#include <QString>

namespace tavoren {

class IniFile;

namespace nfe {
class TVUVuNFe;
class TVUVuNFeDANFeRL;
} // namespace nfe

// An index of the INI ("DANFE"/"Orientacao" ...), read as text with its default and converted to an integer; text
// that is no whole number raises ConversionError "'<text>' is not a valid integer value".
int LerIndiceIni(const IniFile& ini, const QString& secao, const QString& chave, const QString& padrao);

// The settings both data modules give their component before their own steps: the component's INI sections, then
// the fixed ones (alert format, no wait before the receipt query, "|" as line break, the digest not compared, the
// DANFE linked with its margins, decimals and logo settings, printed without preview).
void PrepararComponenteNFe(nfe::TVUVuNFe& componente, nfe::TVUVuNFeDANFeRL& danfe, const IniFile& ini);
// The logged company's site and e-mail (its party row) printed on the DANFE.
void InformarContatoEmpresaDANFE(nfe::TVUVuNFeDANFeRL& danfe);

} // namespace tavoren
