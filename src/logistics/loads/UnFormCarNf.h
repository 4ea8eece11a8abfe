#pragma once
// "Montagem de Carregamento" by invoices (screen key "formcarnf"): a load built out of exit invoices that already
// exist, for companies that invoice first and load afterwards. The clerk picks vehicle, carrier and driver, filters
// the candidate invoices by the client's delivery municipality and state, marks those that travel together and
// types their delivery order; "Gravar" saves them in one transaction (GravarCargaNotas): a new load is born
// invoiced ("FT"). "Outras Notas" (TFormBuscaNotasCar) adds invoices found by date, client, number, value or load,
// also invoices on another load; "Mapa" prints the load's separation map, "Romaneio" opens its delivery manifest and
// "Faturar Carregamento" the load invoicing. See docs/loads.md.

#include "UnServicoCargaNotas.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// The invoice list's statement: exit invoices not cancelled, of orders off the counter, one row per invoice, by client
// and number; `Carga` the load's (:carga) marked, `Livres` those on no load (adjustments left out) unmarked, both
// together in an alteration; the delivery municipality (:mun) and state (:uf) filters bound when given.
QString SQLNotasCarga(bool Carga, bool Livres, bool Municipio, bool Estado);

class TFormCarNf : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCarNf(QWidget* parent = nullptr);
    ~TFormCarNf() override;

    TQuery QueryCar, QNotas;
    TDataSource DsCar, DsNotas;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridNotas = nullptr;
    TGridCustomizado* Marcas = nullptr;
    QLineEdit *EditUF = nullptr, *EditMun = nullptr;
    QDateTimeEdit* DtIDataCar = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbBuscar = nullptr, *tbRomaneio = nullptr, *tbMapa = nullptr, *tbFaturar = nullptr, *tbSair = nullptr;

    // The invoice list rebuilt from the screen's load record (browse: its invoices, marked; insert: the free ones;
    // edit: both) and the municipality and state typed; marks and orders typed before are lost.
    void CarregarNotas();
    // The invoices of the list as the save takes them: marked, and unmarked that were on the shown load.
    QList<TNotaCarga> NotasMarcadas() const;
    QList<TNotaCarga> NotasRetiradas() const;
    // A row of the search screen put at the top of the list, marked; false when the invoice is listed already.
    bool IncluirNota(const QVariantMap& Linha);

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbRomaneioClick();
    void tbMapaClick();
    void tbFaturarClick();
    void tbSairClick();
    void bbSelecionarClick();
    void bbOutrasNotasClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    bool editando() const;
    int cargaAtual() const;
    void mostrarCarga(int Carga, int Empresa);
    void mostrarTotais(int Qtde, double Valor, double Peso, double Volume);
    void atualizarEstado();
    TPermissoesTela m_permissoes;
    bool m_incluindo = false; // rows may be inserted into the list (the search screen's take-over)
};

// "Busca de Documentos": invoices searched by date, client, number, value and load, marked and taken over into the
// list of TFormCarNf (any company, also invoices on another load).
class TFormBuscaNotasCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBuscaNotasCar(TFormCarNf& Montagem, QWidget* parent = nullptr);

    TQuery QBusca;
    TDataSource DsBusca;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridBusca = nullptr;
    TGridCustomizado* Marcas = nullptr;
    QComboBox* ComboTipoData = nullptr; // "D.Lanc", "D.Venc"
    QCheckBox* CheckQualquerData = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr;
    QLineEdit *EditCliente = nullptr, *EditNota = nullptr, *EditValor = nullptr, *EditCarga = nullptr;
    QLabel* LabelMarcadas = nullptr;

    void bbSelecionarClick();
    void bbIncluirClick();
    int Incluidas() const { return m_incluidas; }

private:
    TFormCarNf& m_montagem;
    int m_incluidas = 0;
};

const TDeclaracaoTela& DeclaracaoFormCarNf();
const TDeclaracaoTela& DeclaracaoFormBuscaNotasCar();

} // namespace tavoren
