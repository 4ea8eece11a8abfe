#pragma once
// "Relatório de PIS/COFINS" (TFormLFPISCOFINS, routine "formlfpiscofins", menu Contabilidade > Livros Fiscais >
// Apuração de Pis/Cofins): the company's entry or exit notes of the filters with the part of their items that bears
// PIS and COFINS, the exempt part and the assessed PIS+COFINS; the items of the note under the cursor; the
// selection's totals (the assessed total net of each item's reduction); and the print through the report projects
// "RelNFPISCOFINS.rav" (summary) and "RelNFNFIPISCOFINS.rav" (detailed). Every typed filter reaches the statement as
// a bound value. A print after a filter changed selects again first, so the print and its totals are of the same
// notes. Layout: UnFormLFPISCOFINSTela.cpp.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <array>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormLFPISCOFINS();

class TFormLFPISCOFINS : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLFPISCOFINS(QWidget* parent = nullptr);

    TQuery QueryNF, QueryNFI;
    TDataSource DsNF, DsNFI;
    TConstrutorTela Componentes{this};
    QAbstractButton *tbSelecionar = nullptr, *tbImprimir = nullptr, *tbSair = nullptr;
    QLineEdit *Editpar = nullptr, *Editnfnum = nullptr, *EditSerie = nullptr, *EditOpnfCod = nullptr,
              *Edit2 = nullptr, *EditCarCod = nullptr, *Edit1 = nullptr, *Edit3 = nullptr;
    QCheckBox *CheckQData = nullptr, *CheckBox1 = nullptr;
    QComboBox *ComboData = nullptr, *ComboFlagV = nullptr, *ComboBox1 = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QLabel* PanelTotais = nullptr;
    TDBGrid *DBGridNF = nullptr, *DBGridNFI = nullptr;

    // The nature flag, "E" or "S".
    QString Natureza = QStringLiteral("E");
    // The last selection's totals: notes, products, exempt, taxed, assessed.
    const std::array<double, 5>& Totais() const { return m_totais; }

    void tbSelecionarClick();
    void tbImprimirClick();
    void tbSairClick() { close(); }
    void rdNaturezaClick();
    void ComboFlagVChange();
    // The title click's search: the first note whose column starts with `Texto`; false (and the message) when none.
    bool BuscarNota(const QString& Campo, const QString& Texto);

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    struct TFiltro {
        QString Condicoes, Ordem;
        QVariantList Valores; // after :0 the nature
    };
    // The filters as conditions over bound markers from :1; false (after saying why) when a code is no number.
    bool MontarFiltro(TFiltro& Filtro) const;
    void AbrirItens();
    QString m_selecionado; // the filter of the last selection
    bool m_comSelecao = false;
    std::array<double, 5> m_totais{};
};

} // namespace tavoren
