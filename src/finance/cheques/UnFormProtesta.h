#pragma once
// "Protesto de Títulos": the open receivable titles of every company, not protested or (situation "Protestado")
// protested, under bound filters. The clerk types value, office, date and portfolio of each protest; "&Protestar"
// records what he typed on the marked titles through RegistrarProtestos, "&Estornar" (situation "Protestado") clears
// their protest through LimparProtestos (finance/services/UnProtestoTitulos.h); the letter of the marked titles goes
// to the report viewer. A save that stops (No, missing data) keeps nothing of itself: a later save writes the titles
// then marked, as they then are. See docs/cheques.md.

#include "UnListaCheques.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

class TCriadorLookupGrid;
class TDBGrid;
class TGridCustomizado;

class TFormProtesta : public TFormBase, public TControlesFiltro {
    Q_OBJECT
public:
    explicit TFormProtesta(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QToolButton *tbSelecionar = nullptr, *tbGravar = nullptr, *ImprCartaProtesto = nullptr;
    QComboBox* CBSituacao = nullptr;
    QDateEdit *DTPProtestoIni = nullptr, *DTPProtestoFim = nullptr;
    QCheckBox* cbProtestoQualquerData = nullptr;
    QGroupBox* GBProtesto = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TBarraStatus* StatusBar2 = nullptr;

    bool Protestados() const;
    void tbSelecionarClick();
    // "&Protestar" or "&Estornar" of the marked titles.
    void tbGravarClick();
    void ImprCartaProtestoClick();
    void tbSairClick();
    void CBSituacaoChange();

    void FormShow() override;

private:
    void gravar();

    TGridCustomizado* m_marcas = nullptr;
    TCriadorLookupGrid* m_carteiras = nullptr;
    bool m_carteiraLigada = false;
};

const TDeclaracaoTela& DeclaracaoFormProtesta();

} // namespace tavoren
