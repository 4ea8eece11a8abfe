#pragma once
// The receivable documents listing (key "formcreceb"): the company's receivable titles ('CRC', 'CRO', 'CRV') by
// period, situation and optional filters, every value bound (a quote or '%' typed is looked for as it stands). The
// selection runs on a worker with a connection of its own (TThreadSelecionar) and hands its rows to the window, which
// keeps answering meanwhile; while it runs the buttons that start or use a selection are off, and so are their keys.
// A change of period or situation during a run starts a fresh selection after it, and the older result is dropped.
// Marked titles go to the settlement screen (TFormBaixaCReceb); "Novo (F1)" opens the entry register.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QThread>

#include <optional>

namespace tavoren {

class TDBGrid;
class TFrameEditBusca;
class TFramePainelMeses;
class TFrameValorMinMax;
class TGridCustomizado;
class TPainelResizer;

// A range typed in a value frame: item 0 ">=", 1 "<=", 2 "between".
struct TFaixaValor {
    int Modo = 0;
    TDecimal Inicio, Fim;
};

// What the listing selects by. Codes 0 and empty texts add no condition.
struct TFiltrosCReceb {
    int Empresa = 0;
    bool QualquerData = false;
    bool PorLancamento = false; // "Dt.Lanc." instead of "Dt.Venc."
    QDate Inicio, Fim;
    int Situacao = 0;           // "Em aberto", "Vencidos", "A vencer", "Antecipados", "Recebidos", "Todos"
    QString NotaFiscal, Documento, NossoNumero, ArquivoRemessa, Observacao, ObservacaoBoleto;
    std::optional<TFaixaValor> Valor, DiasAtraso;
    int Cobranca = 0, Conta = 0, Parceiro = 0, Carteira = 0, Vendedor = 0, Rota = 0, Municipio = 0, Grupo = 0,
        Localidade = 0;
    int TipoParceiro = 0;       // "Todos", "Fornecedores", "Clientes"
    QString TipoDocumento;      // a tctdoc; empty: "Todos"
    QString Busca;              // the search text, from the start of each column's text
    int Ordem = 0;              // "Ordenar por": "Dt.Venc", "Dt. Emi", "Dt.Lan", "Parceiro", "Valor", ...
    bool Crescente = true;
};

// The listing's statement with its values.
TTrechoSQL SQLTitulosReceber(const TFiltrosCReceb& Filtros);

// One selection on a connection of its own: the rows, their count and the sum of their values. Created on the
// user-interface thread; `finished` is delivered there, where the screen takes the result.
class TThreadSelecionar : public QThread {
    Q_OBJECT
public:
    TThreadSelecionar(pg::ConnectionParams Conexao, TTrechoSQL Consulta, int Geracao);

    int Geracao() const { return m_geracao; }
    pg::Result& Linhas() { return m_linhas; }
    int Quantidade() const { return m_quantidade; }
    TDecimal Total() const { return m_total; }
    QString Erro() const { return m_erro; }

protected:
    void run() override;

private:
    pg::ConnectionParams m_conexao;
    TTrechoSQL m_consulta;
    int m_geracao;
    pg::Result m_linhas;
    int m_quantidade = 0;
    TDecimal m_total;
    QString m_erro;
};

class TFormCReceb : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCReceb(QWidget* parent = nullptr);
    ~TFormCReceb() override;

    TQuery QueryCR;
    TDataSource DsCR;
    TConstrutorTela Componentes{this};

    QDateEdit *DTP1Ab = nullptr, *DTP2Ab = nullptr;
    QComboBox *CBData = nullptr, *cbStatus = nullptr, *ComboBoxParceiro = nullptr, *ComboBoxTc = nullptr,
              *CBOrdem = nullptr;
    QCheckBox *CBQData = nullptr, *CheckCrescente = nullptr;
    QLineEdit *EditNF = nullptr, *EditDoc = nullptr, *EditNN = nullptr, *EditArqRemessa = nullptr, *EditObs = nullptr,
              *EditObsBoleto = nullptr, *EditTC = nullptr, *EditConta = nullptr, *EditParCod = nullptr,
              *editCart = nullptr, *EditRca = nullptr, *EditRota = nullptr, *EditMun = nullptr, *EditGrupo = nullptr,
              *EditLoc = nullptr;
    TFrameValorMinMax *FrVlNotaFiscal = nullptr, *frDiasAtraso = nullptr;
    TFrameEditBusca* FrameEditBusca1 = nullptr;
    TFramePainelMeses* FramePainelMeses1 = nullptr;
    TDBGrid* DBGridDocAb = nullptr;
    QAbstractButton *btnSelecionar = nullptr, *btnNovo = nullptr, *btnBaixar = nullptr, *btnRenegociar = nullptr;

    // The filters as the controls hold them.
    TFiltrosCReceb Filtros() const;
    // Starts a selection, or one after the running one (whose result is then dropped).
    void Selecionar();
    bool Selecionando() const { return m_trabalho != nullptr; }
    void btnNovoClick();
    void btnBaixarClick();
    // Opens or closes the advanced search box (Ctrl+F); the first time fills "Tipo de Cobrança".
    void AlternarBuscaAvancada();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void habilitar(bool Selecionando);
    void receber(TThreadSelecionar* Trabalho);
    void resumo(int Quantidade, TDecimal Total);

    TGridCustomizado* m_marcas = nullptr;
    TPainelResizer* m_busca = nullptr;
    QPointer<TThreadSelecionar> m_trabalho;
    int m_geracao = 0;
    bool m_pendente = false;
    bool m_tiposLidos = false;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormCReceb();

} // namespace tavoren
