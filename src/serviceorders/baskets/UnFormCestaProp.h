#pragma once
// "Proposta de Cesta Básica" (routine "formcestaprop"): a seller prices a food basket for one client. The proposal
// being shown or edited is held typed (TPropostaCesta) and saved through UnServicoPropostaCesta.h, which locks the
// stored row and writes row, items, observations and the distributed values in one transaction. Items come from
// the product typed (its price from f_preco with every argument bound) or from a reference basket, whose
// components merge with the items already there. The side tab "Vendas Acumuladas" groups the company's invoiced
// sales of a period, "Histórico de Compras do Cliente" the proposal's client's invoices; "Consulta Reserva" lists
// the open production orders consuming a product. The components are declared in UnFormCestaPropTela.cpp.

#include "UnServicoPropostaCesta.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace tavoren {

class TDBGrid;

const TDeclaracaoTela& DeclaracaoFormCestaProp();

class TFormCestaProp : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaProp(QWidget* parent = nullptr);

    TDataSet Itens;
    TDataSource DsItens;
    TQuery QueryVendas;
    TDataSource DsVendas;
    TDataSet Cenarios;
    TDataSource DsCenarios;
    TQuery QueryReserva;
    TDataSource DsReserva;
    TQuery QueryHistorico;
    TDataSource DsHistorico;
    TQuery QueryHistoricoItens;
    TDataSource DsHistoricoItens;
    TConstrutorTela Componentes{this};

    QTabWidget *PageControl = nullptr, *PageControlProposta = nullptr;
    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbAprovar = nullptr, *tbDesaprovar = nullptr, *tbProduzir = nullptr, *tbSair = nullptr,
                *tbSalvarComo = nullptr, *tbImprimir = nullptr, *tbImprimirValor = nullptr, *tbEtiquetas = nullptr,
                *tbImprimirProducao = nullptr;
    QLabel *PanelCodigo = nullptr, *LabelItens = nullptr, *LabelValores = nullptr, *LabelStatus = nullptr;
    QLineEdit *EditDescricao = nullptr, *EditLivro = nullptr, *EditCobranca = nullptr, *EditPlano = nullptr,
              *EditCliente = nullptr, *EditClienteNome = nullptr, *EditClienteCnpj = nullptr, *EditClienteEmail = nullptr,
              *EditClienteUf = nullptr, *EditClienteMun = nullptr, *EditClienteFone = nullptr,
              *EditClienteContato = nullptr, *EditCesta = nullptr, *EditPercDesc = nullptr, *EditValor = nullptr,
              *EditValorVenda = nullptr, *EditProCod = nullptr, *EditProDes = nullptr, *EditPreco = nullptr,
              *EditDisponivel = nullptr, *EditQtde = nullptr, *EditVendasEmpresa = nullptr, *EditVendasInicio = nullptr,
              *EditVendasFim = nullptr, *EditClienteMunDes = nullptr, *EditCestaDes = nullptr,
              *EditReservaPro = nullptr, *EditEstFisico = nullptr, *EditEstBloqueado = nullptr,
              *EditEstReservado = nullptr, *EditEstDivergencia = nullptr, *EditEstPendente = nullptr,
              *EditEstDisponivel = nullptr, *EditHistEmpresa = nullptr, *EditHistInicio = nullptr,
              *EditHistFim = nullptr;
    QComboBox *ComboCadCli = nullptr, *ComboCadPro = nullptr, *ComboApresentacao = nullptr,
              *ComboClassificacao = nullptr;
    QPlainTextEdit *MemoObs = nullptr, *MemoObsSep = nullptr, *MemoObsNF = nullptr;
    TDBGrid *DBGridItens = nullptr, *DBGridVendas = nullptr, *DBGridCenarios = nullptr, *DBGridReserva = nullptr,
            *DBGridHistorico = nullptr, *DBGridHistoricoItens = nullptr;

    // The proposal shown (Codigo 0 and not editing: none).
    TPropostaCesta Proposta;
    bool Editando = false;

    void tbNovoClick();
    void tbAlterarClick();
    // "Salv.Como": the proposal shown copied into a new one being typed, its items at today's prices.
    void tbSalvarComoClick();
    void tbGravarClick();
    void tbExcluirClick();
    // A stored proposal reopened by its code.
    void tbBuscarClick();
    void tbSairClick();
    // "A&provar", "Desaprovar" and "Produzir" (UnAprovacaoPropostaCesta.h): each asks, then runs in one
    // transaction; a refusal or failure is shown and leaves the proposal as it was.
    void tbAprovarClick();
    void tbDesaprovarClick();
    void tbProduzirClick();
    // Enter in the quantity edit: the typed product and quantity become an item (an item of the same product is
    // changed instead of repeated).
    void AdicionarItem();
    // Leaving the product edit with a code: its description, price and free stock.
    void EditProCodExit();
    // A product entered that the proposal already has: "Registro já existente": "&Alterar" loads the item into the
    // entry, "&Excluir" removes it, "Cancelar" clears the entry. Only while inserting or altering.
    void VerificarItemExistente();
    // Double click on an item: its product entered, with the same question.
    void EditarItemAtual();
    // The product search (book, collection type and plan first); the chosen product loaded into the entry.
    void bbProClick();
    // The reference basket's components taken into the items.
    void CarregarCestaReferencia();
    // Leaving "%Desc": the sale value follows the discount; leaving "Vl.Ven": the discount follows the sale value
    // (nothing else for a proposal of value 0). Only while inserting or altering.
    void EditPercDescExit();
    void EditValorVendaExit();
    void SelecionarVendasClick();
    // "Impr.Prop" and "Impr.Prop.$" (unit values shown): the proposal's report; "Impr.Prod": its production map.
    void tbImprimirClick();
    void tbImprimirValorClick();
    void tbImprimirProducaoClick();
    // "Etiquetas": the label dialog (TFormCestaPropEtiq, by its class) over the proposal's code.
    void tbEtiquetasClick();
    // The municipality's list needs the state; the reference basket's needs book, collection type and plan, and a
    // basket chosen from it brings its components (a typed code is only checked).
    void bbClienteMunClick();
    void bbCestaClick();
    // "Consultar": the open production orders consuming the product, and its stock.
    void ConsultarReservaClick();
    // The client's invoices of the period (every client's for a proposal without one); a row's items below it.
    void SelecionarHistoricoClick();
    // Shows a stored proposal.
    void Carregar(int Codigo);
    // Enter on the quantity adds the item instead of moving on.
    void FormKeyPress(QChar& Key) override;

private:
    void lerTela();
    void mostrar();
    void mostrarItens();
    void mostrarCenarios(qint64 ValorVenda);
    void mostrarDescricoes();
    void imprimirProposta(bool ValorUnitario);
    void lerItensHistorico();
    void limparEntrada();
    // Book, collection type and plan typed (the product and basket lists need them); else the first missing is
    // named and focused.
    bool condicoesInformadas();
    int m_produtoEntrada = 0; // the product whose entry the edits show
    void atualizarEstado();
    QList<TItemPropostaCesta> lerItens(const QString& SQL, const QVariantList& Parametros);
};

} // namespace tavoren
