#pragma once
// The collection contract ("Contrato de Cobrança", caption "Consultar Nota Fiscal"): invoices of one nature, incoming
// or outgoing, listed under the filters, ticked, and given one collection-contract code (nf.nf_numcontrato) in one
// transaction; a failure rolls everything back and is shown with its message. Invoices of every company whose
// operation has the nature are listed. Every value typed in a filter is bound.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// What the list selects by; empty texts and unset codes add no condition.
struct TFiltroContratoNotas {
    QString Natureza = QStringLiteral("E"); // opnfnat
    QString Especie;                         // opnfesp
    std::optional<int> Numero, Parceiro, Carregamento, Operacao;
    QString Serie;
    bool Excluidas = false;
    bool QualquerData = false;
    int TipoData = 0;                        // "Dt. Lançamento", "Dt. Emissão", "Dt. Saída"
    QDate Inicio, Fim;
    int FlagValor = 0;                       // "Maior ou igual a :", "Inferior a   :", "Entre :"
    QString Valor1, Valor2;                  // as typed; a text that is no number is 0
    int Situacao = 0;                        // "Todas", "Tem Contrato", "Não tem Contrato"
    int Ordem = 0;                           // "Dt. Lançamento", "Dt. Emissão", "Dt. Saída", "Parceiro", "Carregamento"
    bool Crescente = true;
};

TTrechoSQL SQLNotasContrato(const TFiltroContratoNotas& Filtro);

class TFormContrCob : public TFormBase {
    Q_OBJECT
public:
    explicit TFormContrCob(QWidget* parent = nullptr);

    TQuery QueryNF;
    TDataSource DsNF;
    TConstrutorTela Componentes{this};

    QString Natureza = QStringLiteral("E");
    QLineEdit *Editnfnum = nullptr, *EditSerie = nullptr, *Editpar = nullptr, *EditparDes = nullptr, *Edit2 = nullptr,
              *EditOpnfCod = nullptr, *EditCarCod = nullptr, *Edit1 = nullptr, *Edit3 = nullptr,
              *EditContrato = nullptr;
    QComboBox *ComboData = nullptr, *ComboFlagV = nullptr, *ComboSit = nullptr, *ComboBox1 = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox *CheckQData = nullptr, *CheckBox1 = nullptr;
    QGroupBox *RGEx = nullptr, *rdNatureza = nullptr;
    TDBGrid* DBGrid2 = nullptr;
    TBarraStatus* StatusBarNotas = nullptr;

    TFiltroContratoNotas Filtro() const;
    void tbSelecionarClick();
    void tbGravarClick();
    void tbSairClick();
    void rdNaturezaClick();
    void ComboFlagVChange();

    void FormShow() override;

private:
    // The list selected again; false when a filter was refused.
    bool SelecionarNotas();
    bool GravarContrato(const QString& Contrato);
    void mostrarTotais();

    TGridCustomizado* m_marcas = nullptr;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormContrCob();

} // namespace tavoren
