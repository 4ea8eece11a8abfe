#pragma once
// The renegotiation screen of one direction: the clerk lists open titles under the filters, ticks the ones to
// replace, types the new titles (each proposed with what the ticked titles still leave uncovered) and saves. The
// checks and confirmations run first; the save itself is RenegociarTitulos (one transaction, the old titles locked
// and checked). The receivable and payable screens are this class with their policy (TPoliticaRenegociacao) and the
// virtual steps below; nothing reaches the database before the save.

#include "finance/services/UnRenegociacaoTitulos.h"
#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

class TColumn;
class TCriadorLookupGrid;
class TDBGrid;

// The screen's texts of one direction.
struct TTextosRenegociacao {
    QString Titulo;            // caption, "Renegocição de Títulos a Receber"
    QString PerguntaBaixa;     // "Deseja abrir a rotina Baixa de Contas a Receber para realizar a operação?"
    QString SemTituloBaixa;    // "&Baixar" with nothing listed says so (empty: nothing happens)
    bool BaixaEmTelaNova = false; // a settlement screen left open gives way to a new one in this direction's mode
};

class TFormRenDoc : public TFormBase {
    Q_OBJECT
public:
    TFormRenDoc(const TPoliticaRenegociacao& Politica, TTextosRenegociacao Textos, QWidget* parent = nullptr);

    TQuery QueryDoc, QueryDocRen;
    TDataSource DsDoc, DsDocRen;
    TConstrutorTela Componentes{this};

    QComboBox *ComboData = nullptr, *CBOrdem = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;
    QCheckBox *CheckQData = nullptr, *CBCresc = nullptr;
    QLineEdit *EditTCCod = nullptr, *EditDev = nullptr, *EditCxCod = nullptr, *EditCxDes = nullptr, *EditNF = nullptr,
              *EditDoc = nullptr, *Editnn = nullptr, *EditValorAb = nullptr, *EditObs = nullptr,
              *EditObsBoleto = nullptr;
    TDBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;

    const TPoliticaRenegociacao& Politica() const { return m_politica; }

    // "&Selecionar": the candidates under the filters; the new-title list emptied.
    void tbSelecionarClick();
    // "&Gravar": the checks, then the renegotiation; after it the selection runs again.
    void tbGravarClick();
    // "&Baixar": the current old title handed to the settlement screen.
    void ToolButton4Click();
    void tbSairClick();
    // Ticks or unticks the current old title (double click or space on the "check" column).
    void AlternarMarcacao();
    // The title of the "check" column: every row ticked, or unticked when all were.
    void MarcarTodos();
    // Insert in the old-title grid: a new title from the current one, posted at once.
    void InserirNovoTitulo();
    // The checks before saving; true to go on.
    virtual bool ValidarRenegociacao();
    // The client's credit less what the new titles use; 0 while the list is closed.
    TDecimal CalcularCreditoDisponivel();
    // The credit a new title uses must be covered by the client's (the cell is emptied otherwise).
    bool ValidarCredito(TField& Campo);

    // Totals shown in the status bars.
    int QuantidadeSelecionada() const { return m_qtdSel; }
    TDecimal ValorSelecionado() const { return m_vSel; }
    TDecimal DescontoSelecionado() const { return m_descSel; }
    TDecimal JurosSelecionado() const { return m_jurosSel; }
    int QuantidadeLancada() const { return m_qtdLanc; }
    TDecimal ValorLancado() const { return m_vLanc; }

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

protected:
    // The installment text of a new row. Receivables: a counter of rows made since the selection.
    virtual QString ParcelaNovoTitulo();
    // A due date typed for a new row: true when accepted (the refusal shown once).
    virtual bool ValidarVencimento(QDate Vencimento);
    // What "&Baixar" does with the current old title: the settlement screen of the direction filtered on it, or why
    // not.
    void AbrirBaixa();
    // To the cent, halves away from zero: how the totals are compared.
    static qint64 Centavos(TDecimal v);
    // The installment texts of the ticked titles: one title's own, or " a, b" of several.
    QString ParcelasMarcadas();
    void totalizarSelecao();
    void totalizarLancados();
    int m_contadorNovos = 0;

private:
    void aoCriarNovo(TDataSet& d);
    void antesGravarNovo(TDataSet& d);
    void sairColunaNovos();
    bool confirmarVencimentoPassado(QDate Data);
    bool confirmarRemessa();
    void buscar(TColumn& Coluna);
    void ligarColunasNovos();

    const TPoliticaRenegociacao& m_politica;
    TTextosRenegociacao m_textos;
    TCriadorLookupGrid* m_celulas = nullptr;
    bool m_celulasLigadas = false;
    bool m_esvaziarNN = false;
    bool m_acimaPrazo = false;
    bool m_criandoDaLista = false;
    bool m_criando = false;
    QString m_textoColuna;
    int m_qtdSel = 0, m_qtdLanc = 0;
    TDecimal m_vSel, m_descSel, m_jurosSel, m_vLanc, m_descLanc, m_jurosLanc;
};

const TDeclaracaoTela& DeclaracaoFormRenDoc();

} // namespace tavoren
