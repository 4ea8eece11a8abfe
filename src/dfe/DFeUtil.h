#pragma once
// Stateless routines shared by the NF-e and CT-e families: access keys (generation, formatting, validation and
// the fields read out of them), the layouts' code validators, the CSRT hash, a document group cut out of an XML
// text, the XML-DSig template and reference URI of the signing layer, and municipality look-ups. The document
// model is a parameter (55 NF-e, 65 NFC-e, 57 CT-e, 58 MDF-e, 59 CF-e ...), never a copy per family.

#include "DFeAuxiliar.h"

#include <QDateTime>
#include <QString>

namespace tavoren::dfe {

// ---- access key (44 digits) --------------------------------------------------------------------------------

// Key of a document. `codigo` 0 or -1 draws a random numeric code (GerarCodigoDFe); below -1 it counts as 0.
// `prefixoCodigo` other than -1 is written as the code's first digit, before 7 digits of the code.
// `dataEmissao` is the emission as the state's clock reads it (DataHoraNaUF of the machine's reading): the writer
// converts it once and writes the same reading in the document.
QString GerarChaveAcesso(int codigoUF, const QDateTime& dataEmissao, const QString& cnpjCpf, int serie,
                         int numero, int tipoEmissao, int codigo, int modelo = 55, int prefixoCodigo = -1);
// Random code of `digitos` digits (at most 9) that differs from `numero` and from the forbidden codes of that
// length (repeated digits and ascending runs such as 12345678).
int GerarCodigoDFe(int numero, int digitos = 8);
bool CodigoDFeProibido(int codigo, int digitos = 8);

// Digits in groups of four separated by one blank.
QString FormatarChaveAcesso(const QString& chave);
// "999.999.999"
QString FormatarNumeroDocumentoFiscal(const QString& valor);
bool ValidarChaveAcessoDFe(const QString& chave);

QString ExtrairModeloChave(const QString& chave);
int ExtrairUFChave(const QString& chave);
int ExtrairSerieChave(const QString& chave);
int ExtrairNumeroChave(const QString& chave);
int ExtrairCodigoChave(const QString& chave);
int ExtrairTipoEmissaoChave(const QString& chave);
int ExtrairDigitoChave(const QString& chave);
QString ExtrairCNPJCPFChave(const QString& chave);
QString ExtrairAnoMesChave(const QString& chave);

// ---- validators (true when valid) ---------------------------------------------------------------------------

bool ValidarCodigoUF(int codigo);
// State abbreviation or "EX", exact case.
bool ValidarUF(const QString& uf);
bool ValidarCNPJ(const QString& texto);
bool ValidarCPF(const QString& texto);
// CNPJ or CPF by the number of digits.
bool ValidarCNPJouCPF(const QString& texto);
bool ValidarIE(const QString& ie, const QString& uf);
// SUFRAMA registration.
bool ValidarISUF(const QString& texto);
bool ValidarAAMM(const QString& texto);
bool ValidarCodigoMunicipio(int codigo);
// 1: in the country table; 0: not in it but its check digit is right; -1: wrong check digit.
int ValidarCodigoPais(int codigo);
bool ValidarCListServ(int item);
// Model of a referenced paper invoice for the layout version (4.00 accepts 1 and 2, earlier ones only 1).
bool ValidarMod(int modelo, double versao);
bool ValidarNVE(const QString& texto);
bool ValidarNRE(const QString& texto);
bool ValidarDrawback(const QString& texto);
bool ValidarRECOPI(const QString& texto);

// ---- other routines -----------------------------------------------------------------------------------------

bool XmlEstaAssinado(const QString& xml);
// Base64 of SHA-1(CSRT + key), 28 characters.
QString CalcularHashCSRT(const QString& csrt, const QString& chave);
// The group `grupo` of an XML text with its namespace (the text's XML declaration kept in front); empty when
// absent.
QString ExtrairGrupoDFe(const QString& xml, const QString& grupo, const QString& nameSpace);

enum TSSLDgst : quint8 { dgstSHA1, dgstSHA256, dgstSHA512 };

// Enveloped XML-DSig template with empty values for the signing layer; `uri` is escaped. `idSignature` and
// `idSignatureValue` are attribute texts the program builds (" Id=\"...\""), put inside the opening tags as given.
QString SignatureElement(const QString& uri, bool addX509Data, const QString& idSignature = {},
                         TSSLDgst digest = dgstSHA1, const QString& idSignatureValue = {});
// Value of the reference attribute (`idAttr`, default "Id") of `docElement` (or of the first element that has
// one), with its entities decoded. Raises EVUVuDFeException when its quotes are missing.
QString ExtraiURI(const QString& xml, const QString& docElement = {}, const QString& idAttr = {});

// The program's folder: TAVOREN_HOME when set, else the executable's folder.
QString PastaProgramaDFe();

// ---- municipalities -----------------------------------------------------------------------------------------

// The localities list is read from the cache file "VUVuIBGE.txt" in `cachePath` (the program's folder when
// empty): one municipality a line, "code;name;UF". A missing or unreadable file raises EVUVuDFeException
// through ObterMunicipioPorCodigo when `gerarErro` is true.
bool ObterMunicipioPorCodigo(int cMun, QString& xMun, const QString& cachePath, bool gerarErro, QString& uf);
int ObterCodigoMunicipio(const QString& xMun, const QString& uf, const QString& cachePath);
// The municipality code, name and UF an address is written with: a foreign one (not `brasileiro`) as 9999999,
// "EXTERIOR" and "EX"; with `normatizar`, a missing code (else a missing name) from the IBGE list in
// `pastaMunicipios`. The caller's values are not changed.
void AjustarMunicipioUF(bool brasileiro, bool normatizar, const QString& pastaMunicipios, int cMun,
                        const QString& xMun, const QString& UF, int& cMunOut, QString& xMunOut, QString& UFOut);

} // namespace tavoren::dfe
