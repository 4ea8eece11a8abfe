#pragma once
// "Controle de Lote" (screen key "frmctrllote"): the product lot of each item of one outgoing invoice of the
// company, saved with the invoice's exit data in one transaction (GravarLotesNota), and the lot control sheet
// ("CtrlLote.RAV", or "CtrlLote2.RAV" past 12 items). A failed save is told and the stored values are shown again.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QToolButton;

namespace tavoren {

class TFrmCtrlLote : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCtrlLote(QWidget* parent = nullptr);
    ~TFrmCtrlLote() override;

    TQuery QNF, QNFI;
    TDataSource DsNF, DsNFI;
    TConstrutorTela Componentes{this};
    QToolButton *tbBuscar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbImprimir = nullptr,
                *tbSair = nullptr;

    // Loads the invoice by its natural key.
    void Abrir(int Numero, const QString& Serie, int Parceiro, int Empresa);
    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbImprimirClick();
    void tbSairClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void atualizarBotoes();
    void recarregar();
};

const TDeclaracaoTela& DeclaracaoFrmCtrlLote();

} // namespace tavoren
