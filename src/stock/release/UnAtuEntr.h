#pragma once
// "Atualização de Entradas" (screen key "formatuentr"): the logged company's entry invoices waiting for release
// ("Pendente", status "NA") or released ("Atualizado", "SA"), each with its lines per base unit against the previous
// cost and the price suggestion; the marked ones are released through TServicoAtualizacaoEntrada. An invoice
// whose lots are incomplete shows grey (checked in the statement that lists the invoices). See docs/stock.md.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormAtuEntr : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAtuEntr(QWidget* parent = nullptr);

    TQuery QueryFornNF, QNFI;
    TDataSource DsFornNF, DsNFI;
    TConstrutorTela Componentes{this};
    TDBGrid *DBGridFornNF = nullptr, *DBGridItens = nullptr;
    QLineEdit* EditForCod = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox *cbQualquerdata = nullptr, *cbAtualizarCustos = nullptr, *chkLevantamentoST = nullptr;
    QToolButton *tbSelecionar = nullptr, *tbLiberar = nullptr, *tbSugestao = nullptr;

    void tbSelecionarClick();
    void tbLiberarClick();
    void tbSugestaoClick();
    // 0 "Pendente", 1 "Atualizado".
    int Situacao() const;

    void FormShow() override;

private:
    void HabilitarBotoes();
    void MarcarSomente(bool marcadas);
    TGridCustomizado* m_marcas = nullptr;
    bool m_liberando = false;
};

const TDeclaracaoTela& DeclaracaoFormAtuEntr();
void InstalarTelasEstoqueEntrada();

} // namespace tavoren
