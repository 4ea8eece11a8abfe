#pragma once
// "Layout de Etiqueta Zebra" (key "formlayetiqzebra"): the label layouts of the label printers - language, port,
// the view the labels read, the columns of labels - with their texts, bar codes and boxes. The elements typed are
// held in memory and written with the layout in its one transaction; a save that fails leaves the layout and every
// element as typed, to be saved again. Every company's layouts are listed and searched; a layout is written and
// deleted under its own company.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace tavoren {

class TFormLayEtiqZebra;
class TDBGrid;

class ModeloLayEtiq : public ModeloBase {
public:
    ModeloLayEtiq(TDataSource* Fonte, TFormLayEtiqZebra& Tela);
    void AoNovoRegistro(TDataSet& DataSet) override;
    void AntesGravar(TDataSet& DataSet) override;
    // Inside the layout's transaction: its elements, under the layout's company and code.
    void AntesAplicar(TDataSet& DataSet) override;

private:
    TFormLayEtiqZebra& m_tela;
};

const TDeclaracaoTela& DeclaracaoFormLayEtiqZebra();

class TFormLayEtiqZebra : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormLayEtiqZebra(QWidget* parent = nullptr);

    // The elements, each in memory until the layout is saved.
    TUpdateSQL UsTextos, UsBarras, UsCaixas;
    TQuery QTextos, QBarras, QCaixas;
    TDataSource DsTextos, DsBarras, DsCaixas;

    QComboBox *cbModelo = nullptr, *cbOrientacaoTexto = nullptr, *cbCampoTexto = nullptr,
              *cbOrientacaoBarras = nullptr, *cbCampoBarras = nullptr;
    QLineEdit *DBEditView = nullptr;
    QLineEdit *EditFonte = nullptr, *EditMultH = nullptr, *EditMultV = nullptr, *EditVerticalTexto = nullptr,
              *EditHorizontalTexto = nullptr, *EditSubFonte = nullptr, *EditReverso = nullptr;
    QLineEdit *EditTipoCodigo = nullptr, *EditBarraLarga = nullptr, *EditBarraFina = nullptr,
              *EditVerticalBarras = nullptr, *EditHorizontalBarras = nullptr, *EditAltura = nullptr,
              *EditExibeCod = nullptr;
    QLineEdit *EditHorizontalCaixa = nullptr, *EditVerticalCaixa = nullptr, *EditLargura = nullptr,
              *EditAlturaCaixa = nullptr, *EditEspessH = nullptr, *EditEspessV = nullptr, *EditNumero = nullptr;
    QWidget *PanelTextos = nullptr, *PanelBarras = nullptr, *PanelCaixas = nullptr;
    TDBGrid *DBGridTextos = nullptr, *DBGridBarras = nullptr, *DBGridCaixas = nullptr;

    // Enter in "Reverso", "Exibe Cod" and "Número": the element written into its list in memory.
    void GravarTexto();
    void GravarBarras();
    void GravarCaixa();
    // A grid row taken back: Alterar fills the edits, Excluir drops the row.
    void DBGridTextosDblClick();
    void DBGridBarrasDblClick();
    void DBGridCaixasDblClick();
    // Leaving "View": its columns become the "Campo" lists.
    void DBEditViewExit();

    void tbExcluirClick() override;
    void QueryCadastroAfterScroll(TDataSet& DataSet) override;
    void DsCadastroStateChange(TDataSource& Sender) override;

    // The layout's save: set by the model, the elements confirmed once its transaction committed.
    void ElementosAplicados() { m_elementosAplicados = true; }
    void DefinirGravando(bool g) { m_gravando = g; }
    bool HaElementosPendentes() const;
    void AplicarElementos();

private:
    void abrirElementos();
    // The view's columns into both "Campo" lists; false (a warning, the focus on "View") when it cannot be read.
    bool carregarColunas();
    static QString campoEscolhido(const QComboBox* Lista);
    static void mostrarCampo(QComboBox* Lista, const QString& Campo);
    void limparTexto();
    void limparBarras();
    void limparCaixa();
    bool m_gravando = false, m_elementosAplicados = false;
};

} // namespace tavoren
