#pragma once
// Where the PAF files' keys come from: never from code. One settings file, "paf/chaves.ini" in the user's data
// folder, readable by its owner only, section [PAF]:
//   ArquivoChavePrivada  the PEM file of the private key that signs the daily files (EAD); by default "paf/ead.pem"
//                        in the data folder, made owner-only with the signer's default key when missing
//   ChaveAAC             the key of the auxiliary file's built-in cipher; none set: the file cannot be read or written
//   ChaveHashRFD         the key of the journal lines' hash; none set: the taxpayer's CNPJ, as journals always had

#include <QString>

namespace tavoren {

QString ArquivoChavesPAF();
// The private key's PEM text (the default key's file made when missing); '' when the file cannot be read.
QString ChavePrivadaEADConfigurada();
QString ChaveAACConfigurada();
QString ChaveHashRFDConfigurada();
// Stores a value in the settings file (the tests and the installation's set-up use it).
void GravarChavePAF(const QString& Nome, const QString& Valor);

} // namespace tavoren
