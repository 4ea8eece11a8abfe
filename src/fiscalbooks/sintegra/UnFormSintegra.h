#pragma once
// "Sintegra" (TFormSintegra, routine "formsintegra"): the month or period, species, entry/exit choice, nature,
// purpose, agreement, models, inventory and folder of the company's Sintegra file. "Novo" locks the period, the
// inventory and the folder and, with "Enviar Inventário", fills the inventory grid (record 74) from the company's
// stock closing of the inventory date, whose quantities and unit values can be edited for the file only; "Gerar"
// refuses an unfinished month and a missing folder, writes the file (GerarArquivoSintegra) and, when it is whole,
// keeps the settings in the company's `conf` row. Layout: UnFormSintegraTela.cpp.

#include "UnSintegra.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormSintegra();
std::vector<TFieldDef> CamposInventarioSintegra();

class TFormSintegra : public TFormBase {
    Q_OBJECT
public:
    explicit TFormSintegra(QWidget* parent = nullptr);
    ~TFormSintegra() override;

    TQuery QInvPro;
    TDataSource DsInvPro;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QComboBox *ComboMes = nullptr, *ComboNat = nullptr, *ComboFinalidade = nullptr, *ComboConvenio = nullptr,
              *ComboNatureza = nullptr;
    QSpinBox* EditAno = nullptr;
    QDateTimeEdit *Dtini = nullptr, *Dtfim = nullptr;
    QDateEdit* DtInventario = nullptr;
    QLineEdit *EditEspecie = nullptr, *EditCodModeloNF = nullptr, *EditCodModeloNFDev = nullptr,
              *EditLocal = nullptr;
    QCheckBox* cbEnviarInv = nullptr;
    QLabel *LabelMes = nullptr, *LabelAno = nullptr, *LabelInicio = nullptr, *LabelFim = nullptr,
           *lbQtde = nullptr, *lbValotTotal = nullptr, *lbProgresso = nullptr;
    QAbstractButton *tbNovo = nullptr, *tbGerar = nullptr, *tbSair = nullptr, *bbLocal = nullptr;
    TDBGrid* DBGrid4 = nullptr;

    void tbNovoClick();
    void tbGerarClick();
    void tbSairClick();
    void bbLocalClick();
    void HabilitarGeracao(bool Habilitar);
    // Writes the file of the period; reports success or failure itself.
    void GerarArquivoSintegra(const QDateTime& Inicio, const QDateTime& Fim);
    // Whether "Novo" was clicked and the file can be generated.
    bool Pronto() const;
    // The file the last successful generation wrote ('' none).
    QString UltimoArquivo() const { return m_ultimo; }
    // The options as a generation takes them, for a period.
    TOpcoesSintegra Opcoes(const QDateTime& Inicio, const QDateTime& Fim) const;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void LerConfiguracao();
    void MostrarTotais();
    bool m_mensal = false;
    double m_valorAntes = 0;
    QString m_ultimo;
};

// The refusal of a run with no species, naming where the species are registered.
QString MensagemEspecieSintegraVazia();
void InstalarTelaSintegra();

} // namespace tavoren
