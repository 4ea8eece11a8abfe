#pragma once
// "INCLUIR ITEM IMPORTADO": the small dialog of the import proposal that records, for a new item, the product and
// packaging with the supplier's multiplier, the entry's tax codes (ICMS CST, CFOP of the supplier's origin, IPI CST
// below 50, PIS/COFINS CST of the company's regime) and the customs clearance (exporter, state, place, date). The
// proposal screen opens it on an item grid without products, reads the confirmed controls and remembers the
// clearance for the next opening (UnFormPropImportacao.h).

#include "framework/search/ModoBuscaProduto.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tavoren {

class TFormPropImportacao;

// The clearance last confirmed during a proposal (empty after Novo).
struct TDesembaracoImportacao {
    QString Exportador, UF, Local, Data;
};

// The origin letter of the entry CFOPs of a supplier for a company: 'F' for a supplier abroad (its state "EX" or
// none), 'E' in the company's state, 'I' in another.
QChar OrigemCFOPEntrada(const QString& EstadoFornecedor, const QString& EstadoEmpresa);

class TFormPropImportacaoIncluiItem : public QDialog {
    Q_OBJECT
public:
    TFormPropImportacaoIncluiItem(TFormPropImportacao& Proposta, int Fornecedor, const TDesembaracoImportacao& Ultimo,
                                  QWidget* parent = nullptr);

    TConstrutorTela Tela;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditUveDes = nullptr, *EditUveUn = nullptr,
              *EditUveCod = nullptr, *EditProRef = nullptr, *EditMult = nullptr, *EditCST = nullptr,
              *EditCFOP = nullptr, *EditCSTIPI = nullptr, *EditCSTPisCofins = nullptr, *EditCodExport = nullptr,
              *EditLocal = nullptr, *EditData = nullptr;
    QComboBox* cbUF = nullptr;
    QPushButton *bbOK = nullptr, *bbCancelar = nullptr;
    QToolButton *bbPro = nullptr, *bbseta = nullptr, *bbCFOP = nullptr; // bbPro shows the search mode, bbseta cycles it
    bool Confirmado = false;

    int ShowModal();
    QChar Origem() const { return m_origem; }
    QString ModoBusca() const { return m_modo.Legenda(); }
    // The product code left: the product the text names in the search mode among the supplier's products, its packaging and the supplier's multiplier filled; an
    // item already in the proposal asks "produto já inserido, deseja alterar?".
    void EditProCodExit();
    void bbProClick();
    void EditCFOPExit();
    void bbCFOPClick();
    // The checks of the confirmation in order; the first refused focuses its control and keeps the dialog open.
    void bbOKClick();
    TDesembaracoImportacao Desembaraco() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ProdutoEscolhido(int Produto);
    void LimparProduto();
    bool Recusar(QWidget* Controle, const char* Mensagem);

    TFormPropImportacao& m_proposta;
    int m_fornecedor;
    QChar m_origem;
    QString m_produtoLido;
    // Shared with the proposal screen: the mode left in either is the next one's.
    TModoBuscaProduto m_modo;
};

const TDeclaracaoTela& DeclaracaoFormPropImportacaoIncluiItem();
// The 27 state codes of the clearance list, in its order.
const QStringList& EstadosDesembaraco();

} // namespace tavoren
