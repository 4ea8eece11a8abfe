#pragma once
// "Salvar Arquivo CAT-52": the Bematech printer's memory tape (MFD) of a period downloaded once into a private work
// folder, then each day's CAT52 file generated from it by the maker's library and put in the chosen folder
// (replacing an earlier one of that day). A modal dialog; its callers create, show and release it.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QDateEdit;
class QLineEdit;

namespace tavoren {

class TFormCat52 : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCat52(QWidget* parent = nullptr);

    TConstrutorTela Tela;
    QLineEdit* EditArquivos = nullptr;
    QDateEdit *dtpDataIni = nullptr, *dtpDataFim = nullptr;

    void FormShow() override;
    void bbRCAClick();
    void BitBtn7Click();
    void bbCancelClick() { close(); }

    // The files written by the last "Gerar Arquivos", in day order.
    QStringList ArquivosGerados;

private:
    bool BaixarMFD(const QString& Arquivo);
    void GerarCAT52Dia(const QString& ArquivoMFD, const QDate& Dia, const QString& Pasta, const QString& Serie);
};

const TDeclaracaoTela& DeclaracaoFormCat52();

} // namespace tavoren
