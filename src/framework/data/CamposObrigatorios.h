#pragma once
// The required-field rule every save shares: which Required fields of the active record are missing and the
// message that names each one. The screens' check (ValidarCamposObrigatorios), the register models and the data
// modules all read it from here, so a field is missing by one rule only.

#include <QString>
#include <QStringList>

#include <vector>

namespace tavoren {

class TDataSet;
class TField;

// Text fields (string, fixed char, memo, blob) are missing when their text is empty, the
// others when NULL (a 0 is a value).
bool CampoObrigatorioFaltando(const TField& Campo);
// "É obrigatório o preenchimento do campo \"<display label>\"".
QString MensagemCampoObrigatorio(const TField& Campo);
// The Required fields of the active record that are missing, in field order.
std::vector<TField*> CamposObrigatoriosFaltando(const TDataSet& DataSet);
// One message per missing Required field, in field order; the control of the first one is focused.
QStringList VerificarCamposObrigatoriosMensagens(const TDataSet& DataSet);
// The first missing Required field is focused and TExcecaoDataSet is thrown with its message: the check a save
// makes before it posts.
void ValidarCamposObrigatorios(TDataSet& DataSet);

} // namespace tavoren
