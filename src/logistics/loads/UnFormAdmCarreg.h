#pragma once
// "Administração de Carregamentos" (screen key "formadmcarreg"): invoices filtered by dates, codes, nature and load,
// listed with a mark column and running totals of the marked ones, and corrected in bulk: "Aplicar" sets their
// carrier, driver and vehicle and moves them (with their orders) to another load, to a new load or off any load, in
// one transaction (AplicarAlteracaoNotas). Every filter value typed reaches the server bound. See docs/loads.md.

#include "UnServicoAdmCarreg.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// The filters of the invoice list as the screen gathers them; a 0 code or an empty text is not used.
struct TFiltroAdmCarreg {
    int TipoData = 0; // 0 "Dt. Lançamento" (nfcadhorario), 1 "Dt. Emissão" (nfdtemi), 2 "Dt. Saída" (nfdtsai)
    bool QualquerData = false;
    QDate DataInicio, DataFim;
    bool QualquerDataCarga = true;
    QDate DataCarga; // the load's creation day (carcadhorario)
    int Nota = 0, Pedido = 0, Carga = 0, RCA = 0, Cliente = 0, Operacao = 0, Veiculo = 0, Transportadora = 0,
        Motorista = 0;
    bool SemCarregamento = false;
    int Natureza = 1;  // 0 "Entrada", 1 "Saída", 2 "Todas"
    int Ordenacao = 0; // 0 "Carregamento", 1 "Parceiro", 2 "Número", 3 "Série"
    bool Decrescente = false;
};

// The invoice list's statement and its values, in order (:0, :1 ...).
QString SQLNotasAdmCarreg(const TFiltroAdmCarreg& Filtro, QVariantList& Valores);

class TFormAdmCarreg : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAdmCarreg(QWidget* parent = nullptr);
    ~TFormAdmCarreg() override;

    TQuery QNotas;
    TDataSource DsNotas;
    TConstrutorTela Componentes{this};
    TDBGrid* DBGridNotas = nullptr;
    TGridCustomizado* Marcas = nullptr;
    QComboBox *ComboTipoData = nullptr, *ComboNatureza = nullptr, *ComboOrdenacao = nullptr;
    QDateEdit *DTPInicio = nullptr, *DTPFim = nullptr, *DTPDataCarga = nullptr;
    QCheckBox *CheckQualquerData = nullptr, *CheckQualquerDataCarga = nullptr, *CheckSemCarga = nullptr,
              *CheckDecrescente = nullptr, *CheckSemCargaAlvo = nullptr, *CheckNovaCarga = nullptr;
    QLineEdit *EditCarga = nullptr, *EditTranspAlvo = nullptr, *EditMotoristaAlvo = nullptr,
              *EditVeiculoAlvo = nullptr, *EditCargaAlvo = nullptr;
    QLabel *LabelQtde = nullptr, *LabelValor = nullptr, *LabelPeso = nullptr, *LabelVolume = nullptr;

    // The filters as typed.
    TFiltroAdmCarreg Filtro() const;
    void bbSelecionarClick();
    void bbAplicarClick();
    void CheckSemCargaClick();
    void CheckSemCargaAlvoClick();
    void CheckNovaCargaClick();
    void tbSairClick();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void mostrarTotais(int Qtde, double Valor, double Peso, double Volume);
    void zerarTotais(); // as before a search: "Qtde Notas : 0", "Valor : 0,00" ...
    void limparAlvos();
    void atualizarAlvos();
    QList<int> notasMarcadas() const;
};

const TDeclaracaoTela& DeclaracaoFormAdmCarreg();

} // namespace tavoren
