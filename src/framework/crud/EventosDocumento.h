#pragma once
// Document numbers on the screens: CPF and CNPJ formatting, masks and checks, the document check of the party
// registers with its duplicate test on `par`, the state registration check and the cheque line. The rules
// themselves live in the platform library (DocumentoFiscal.h, InscricaoEstadual.h, Cmc7.h); see
// docs/documents.md.

#include <QChar>
#include <QString>
#include <QVariant>

class QLineEdit;

namespace tavoren {

class TDataSet;
class TDataSource;
class TField;
struct TPapelParceiro;

inline constexpr const char* MascaraCPF = "000.000.000-00;0;_";
inline constexpr const char* MascaraCNPJ = "00.000.000/0000-00;0;_";

// The trimmed text with CPF punctuation when it has 11 characters, otherwise with the CNPJ punctuation at the
// same places ("12.345.678/9012-34"), whatever its length: a print's layout keeps the separators in their place. A
// screen shows a document by TextoDocumento (framework/data/TextoDocumento.h).
QString FormatarCPFCNPJ(const QString& Texto);

// The field's edit mask by its value: none for NULL (left as it is) or "*", the CPF mask below 12 characters, the
// CNPJ mask from 12 on.
void AjustarMascaraCPFCNPJ(TField& Campo);

// The digits of the text checked as a CPF ('F'), a CNPJ ('J') or by their number ('A': CPF below 12 digits).
// Any other kind gives false.
bool ValidarCPFCNPJ(const QString& Texto, QChar Tipo);

// ValidarCPFCNPJ on the edit's text: a valid number is written back punctuated; an invalid one shows
// "Informe CPF válido." / "Informe CNPJ válido." (warning), empties the edit and focuses it.
bool ValidarCPFCNPJEdit(QLineEdit* Edit, QChar Tipo);

// The document check of the party registers, for the OnValidate of `parcnpjcpf`. The kind of document is the
// role's (PapelParceiro.h): 'A' takes either by the number of digits, 'F' a CPF, 'J' a CNPJ; without a role every
// number is refused. Numbers of one repeated digit are refused. A refusal warns "Informe um CPF válido." /
// "Informe um CNPJ válido." and aborts (EAbort), so the field keeps its old value.
// While the party dataset inserts, a party already holding the number is looked up:
// - with a row in the role table (keyed by the role's key): "Registro já Cadastrado!", the insert is cancelled
//   and the role dataset (a TQuery) is reopened on the found code. Clients pass when conf_permite_cpf_repetido
//   is 'S'.
// - without one: the question "<name> (<number>) já está cadastrado como parceiro. ..."; Yes cancels the insert,
//   reopens the role dataset on the found code and, when that party has no role row, reopens the party dataset
//   (a TQuery) on the code, inserts a role row and puts the party into edit; No cancels the insert.
// Without a role dataset there is no duplicate test. Finally the field's mask follows the kind. Without a role
// given, the role of the register that holds the active window.
void ValidarCNPJCPFCadastro(TDataSource& DsParceiro, const TPapelParceiro* Papel = nullptr);

// True when the state registration is invalid for the state. "ISENTO" (exactly) is valid; anything else goes to
// the installed state-registration library as its digits (São Paulo's leading "P" kept). A missing vendor
// library throws std::runtime_error "Dll não carregada".
bool InscricaoEstadualInvalida(const QString& Inscricao, const QString& UF);

// The fields of a cheque's CMC-7 line: a QVariantList of bank, agency, account ("1234567-8", leading zeros
// dropped, dash before its check digit; 7 digits for bank 237, 8 for 001, 10 for the others) and cheque number;
// '' (an empty text) when the line does not have the shape of one. The check digits are not looked at here.
QVariant InterpretarCMC7(const QString& Linha);
// The line has the shape of a CMC-7 line and its three check digits fit.
bool ValidarCMC7(const QString& Linha);

} // namespace tavoren
