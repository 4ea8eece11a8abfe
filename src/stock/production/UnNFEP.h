#pragma once
// "Entrada de Produção" (TFormNFEP, routine "formnfep"): what the factory made against an open production order -
// per item the runs produced now and the item's total loss, and the lots of a lot-controlled product - saved through
// LancarEntradaProducao (products in, raw materials out, costs of a completed item, the order "PD" when every item
// is complete); a produced order is reversed through EstornarEntradaProducao, which moves back what its entries
// moved. Layout: UnNFEPTela.cpp. See docs/production.md.

#include "UnServicoProducao.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormNFEP();
QString RotinaEntradaProducao(); // the screen's heading, every movement's routine text

class TFormNFEP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFEP(QWidget* parent = nullptr);

    TQuery QueryOPI, QOPILote;
    TDataSource DsOPI, DsOPILote;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGrid3 = nullptr, *DBGridLote = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbImprimir = nullptr,
                    *tbBuscar = nullptr, *tbSair = nullptr;
    QWidget *GroupBoxLotes = nullptr, *GroupBoxProdutos = nullptr;
    QLabel* LabelOrdem = nullptr;
    QLineEdit *EditData = nullptr, *EditFunParDes = nullptr, *EditLoteCod = nullptr, *EditLoteDes = nullptr,
              *EditQtde = nullptr;
    QPlainTextEdit* Mobs = nullptr;

    bool Entrada() const { return m_entrada; }
    int Ordem() const { return m_ordem; }
    // An order of the company: `Entrada` to produce it (open or printed), otherwise to look at it (produced).
    void CarregarOrdem(int Ordem, bool Entrada);
    void tbNovoClick();
    void tbBuscarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbImprimirClick();
    // A space on "Qtde Já Prod.": the calculator turns a count of the item's packaging into this entry's runs.
    void DBGrid3KeyPress(QChar& Key);
    void EditLoteCodExit();
    // Enter in the lot's quantity: the current item's row of that lot written.
    void GravarLoteItem();
    // The current item's typed quantity and total loss.
    void Digitar(int Produto, double Quantidade, double Perda);

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void AtualizarEstado();
    void MostrarLotesItem();
    bool EscolherOrdem(const QString& Status);
    bool m_entrada = false;
    int m_ordem = 0;
    QString m_observacao;
};

} // namespace tavoren
