#pragma once
// A week on the main road, over the day at the distributor: Monday's buying (purchase orders for two suppliers,
// their goods arriving as the suppliers' signed NF-e and entered into stock and payables, one invoice offered twice,
// a workstation killed in the middle of a goods entry), three days of selling (the day's sales steps, one of them
// with a workstation killed in the middle of a load assembly), Friday's money (the suppliers' installments paid
// through the settlement services, the desk closed); each evening and at the end the books reconciled to the cent.
// See docs/scenario.md.

#include "DiaDistribuidora.h"

#include <functional>
#include <memory>

namespace tavoren::test {
class TImpressoraSimulada;
}
namespace tavoren {
class TFormNF;
class TFormCaixaBalcaoRecebTEF;
class TFormECFUtil;
}
namespace tavoren::test {
class AutoridadeFiscalTeste;
}
class QTemporaryDir;

namespace tavoren::cenario {

class TOperadorDia;

class TSemanaDistribuidora : public TDiaDistribuidora {
public:
    // `volume` 1: the smallest week; n times its orders per workstation, purchase orders and entries, and loads.
    TSemanaDistribuidora(const pg::ConnectionParams& banco, int volume = 1);
    ~TSemanaDistribuidora() override;

    void Segunda();
    // One day of selling, 1 (Tuesday) to 3 (Thursday).
    void DiaDeVendas(int dia);
    void Sexta();
    // The week in order, each evening's checks after its day.
    void ExecutarSemana();
    // An evening's checks, told by the day's name in Falhas().
    void ConciliarSemana(const QString& quando);
    QString Relatorio() const override;
    // The week's orders, goods entries and loads.
    int Documentos() const;

protected:
    // A step of the run timed into `tempos` by its name, an error it throws told as a failure of that name.
    void executarPasso(const QString& nome, const std::function<void()>& f, QHash<QString, qint64>& tempos);
    struct TItemCompra {
        int produto;
        int embalagem;  // the product's box of 12
        int caixas;
        double valorCaixa;
    };
    struct TCompra {
        int fornecedor;  // index in m_fornecedores
        int pedido = 0;  // pc
        int numero;      // the supplier's invoice number
        QList<TItemCompra> itens;
        QString xml;     // the supplier's signed NF-e
        QString chave;
        int nota = 0;    // the entry (nf)
    };
    void comprar();
    void cadastrarOperacoes();
    QList<QPair<int, int>> sugestaoCompra(int fornecedor);
    void gravarPedidoCompra(TCompra& compra);
    void fornecedorAlternativo(int fornecedor, const QList<int>& produtos);
    // The supplier's NF-e of a purchase: written and signed with the supplier's certificate.
    QString nfeFornecedor(TCompra& compra);
    // `antesDeGravar`: what the clerk types on the entry once the file is imported, before "&Gravar".
    void receber(TCompra& compra, const std::function<void(TFormNF*)>& antesDeGravar = {});
    // The installation's folder typed on the configuration screen: the suppliers' files kept under m_pastaNFe.
    void pastaInstalacao();
    bool importarNFe(TFormNF* tela, TOperadorDia& operador, const TCompra& compra);
    void notaRepetida();
    void entradaInterrompida();
    void liberarEntradas();
    // After the release, the price suggestions of the entries received read on their screen (SemanaEntradas.cpp).
    void sugestaoPrecos();
    QString m_sugestaoPreco;
    // The carrier's freight bill of the first invoice received, typed on "Conhecimento de Frete - Entrada" with one
    // installment: its payable and title written by the finance's services, paid with the suppliers' on Friday.
    void freteEntrada();
    // The freight bill's installments with their titles' status ("85.40 LA"); a payable's (cpr) the same way.
    QString titulosFrete() const;
    QString titulosConta(int conta) const;
    // The month's electricity bill entered on the utility bill screen with its payable, paid on Friday.
    void contaEnergia();
    // Goods sent to the company's branch on the transfer screen, and the branch's entry released on its entry update
    // screen: the units are free there.
    void transferir();
    // The company separates by order from the first day of selling; each day's approved orders sent to separation,
    // and the loads assembled from separation.
    void separarPorPedido();
    void separar();
    void montarCargas();
    void expedirCargas();
    void cargaInterrompida();
    // On Tuesday the company checks its picking blind, per load, typing the quantities (TFormConf): the day's loads
    // start unreleased; the first is mapped on "Mapa de Coleta", counted on "Lançamento de Conferência Cega" and
    // released on "Análise de Conferência Cega" before it is invoiced; then the check is turned off again.
    void usarConferenciaCega(bool usar);
    void conferirCargaCega();
    // The loads' flows of SemanaCargas.cpp, after the day's invoicing: Tuesday the first load's bank slips, Wednesday
    // an invoice's volumes and their labels; on Friday, before the expedition, the slips' titles.
    void cargasDoDia(int dia);
    void divergenciaCega(int checagem);
    void boletosCarga();
    void volumesEtiquetas();
    void conferirCargasSemana();
    QStringList relatorioCargas() const;
    // A query's first column as sorted texts.
    QStringList codigosTexto(const QString& sql) const;
    static constexpr int kVolumesNota = 3;
    int m_cargaBoletos = 0, m_titulosBoletos = 0; // the load whose slips were printed; the titles they became
    QStringList m_boletosImpressos;               // "invoice-series/installment:cents", as printed
    int m_boletosSemTitulo = 0;                   // of an invoice paid by cheque or cancelled
    int m_notaVolumes = 0, m_etiquetas = 0;       // the invoice whose volumes were kept; labels printed
    QString m_divergenciaCega;                    // the recount typed short and corrected
    // A counter sale at the card-payment cash desk: invoiced on the coupon operation, its coupon printed on the
    // simulated fiscal printer (a pseudo-terminal) and closed with its payment, settled in cash on the desk.
    // A counter sale at the card-payment desk of a workstation whose fiscal printer is `Impressora`, of the fiscal
    // printer module's type `TipoECF` ("1" Bematech, "0" Daruma).
    void balcaoCupom(test::TImpressoraSimulada& Impressora, const QString& TipoECF);
    // The two workstations' printers, made (with the coupons' numbering) at the first sale.
    void prepararImpressoras();
    // The freight of the day's first load: its CT-e typed on its entry screen and sent from its transmission screen.
    void conhecimentoCarga();
    void cancelarConhecimento();
    class TAmbienteCTe;
    void prepararCTe();
    // A file the CT-e component saved in the company's XML folder.
    QString arquivoCTe(const QString& nome) const;
    // Friday at the receiving desk: goods of Monday's first entry go back to their supplier on a load of the
    // supplier's own, its map (the supplier's product codes) read on "Devolução para Fornecedor por Carregamento":
    // one own-issue return invoice per source entry, numbered by its layout, no installments, the stock out with a
    // movement per line.
    void devolverCarga();
    // A return to a supplier's operation on its register, printing with the returns' layout 62: an exit of own issue,
    // fiscal and management, no account made, the returns' CFOPs the installation brings.
    void cadastrarOperacaoDevolucao(int codigo, const QString& descricao);
    // Friday: one supplier title paid with a cheque received from a client (TFormPagDoc), its remainder a new payable.
    void pagarComChequeRecebido();
    // Friday: one supplier title paid with the company's own cheque (TFrmPagCheque), from a bank account typed on
    // the cash desk register.
    void pagarComChequeProprio();
    // Friday: one unit broken in the warehouse written off on the stock adjustment screen.
    void ajustarQuebra();
    // Friday: goods sent out for repair on the other outgoing invoices' screen.
    void remessaConserto();
    // Wednesday: an invoice of the day corrected on the outgoing invoices' maintenance before its NF-e.
    void corrigirNota();
    // Friday: the month's payroll generated on its screen, its payables open.
    void folhaPagamento();
    // Friday: Thursday's post-dated cheque put in custody (TFormCustCheque), before the other pays a title.
    void custodiarCheque();
    void pagarFornecedores();
    void semRestos(const QString& onde);
    // The stock and invoice flows of SemanaEstoque.cpp. Thursday: one shelf counted under a rotating count, applied.
    void contarPrateleira();
    // Thursday: an ICMS complement of the day's last sales invoice.
    void complementarICMS();
    // Friday: part of Monday's second entry returned to its supplier on the return screen.
    void devolverParte();
    // Friday's two workstations killed in the middle of a save (SemanaQuedas.cpp): a load's expedition, a transfer.
    void quedas();
    void expedicaoInterrompida();
    void transferenciaInterrompida();
    // A workstation started with `args`, let go once it printed `pronto` and the week holds `trava` on a connection of
    // its own, killed while its step waits for that lock; its first line, or empty (a failure told) when it did not
    // stop there.
    QString matarNaTrava(const TEstacaoDia& quem, const QStringList& args, const QString& pronto,
                         const QByteArray& trava, const QString& onde);
    QString estacaoAteFim(const TEstacaoDia& quem, const QStringList& args);
    QStringList relatorioQuedas() const;

    int m_volume;
    int m_operacaoEntrada = 600;
    int m_operacaoFrete = 701;   // incoming freight bills: a payable, no cost apportioned
    int m_contaCompras = 0;      // the purchases account, as the chart's register gave it
    int m_grupoFreteEstado = 0, m_grupoFreteFora = 0; // the freight's tax groups, as their register gave them
    int m_freteConta = 0;        // the freight bill's payable (cpr)
    int m_operacaoEnergia = 702; // the utility bills' service entry
    int m_energiaConta = 0;      // the electricity bill's payable (cpr)
    QList<TCompra> m_compras;
    QStringList m_mensagemRepetida;
    QStringList m_interrompidas;
    int m_entradasLiberadas = 0;
    int m_filial = 0, m_transferencia = 0; // the branch; the transfer's outgoing invoice (nf)
    int m_sugeridos = 0; // products the purchase suggestion listed
    int m_separados = 0, m_mapas = 0; // orders sent to separation, their maps printed
    int m_titulosPagos = 0;
    int m_chequeRecebido = 0, m_tituloCheque = 0; // the received cheque and the title it paid
    int m_chequeCustodia = 0;                     // the cheque put in custody
    int m_contaBanco = 0, m_tituloChequeProprio = 0; // the bank account (cx) and the title its cheque paid
    int m_folha = 0;          // the payroll
    int m_ajuste = 0;         // the breakage's stock adjustment
    int m_operacaoRemessa = 710, m_remessa = 0; // the repair remittance's operation and invoice (nf)
    int m_notaCorrigida = 0;  // the invoice corrected before its NF-e
    QString m_quebra;         // its product, stock before and after
    QString m_titulosFolha;   // its payables: count, total, status
    QString m_pagoComCheque;                      // their statuses after the payment ("RN BA")
    int m_operacaoDevolucao = 960; // returns to suppliers
    int m_motivoDevolucao = 0;     // their reason (tdvnf), typed with the first return
    int m_devolvidas = 0;          // units the load returned
    QString m_devolucao;           // the return's product and source entry
    int m_cargaNotas = 0, m_expedidas = 0, m_romaneios = 0; // the load built from invoices, loads expedited, manifests
    int m_cargaCega = 0, m_itensCegos = 0; // the load checked blind, the product lines counted
    QString m_valorPago;
    QHash<QString, qint64> m_diasMs;
    std::unique_ptr<test::TImpressoraSimulada> m_impressora;        // the first desk's Bematech
    std::unique_ptr<test::TImpressoraSimulada> m_impressoraDaruma;  // the second desk's Daruma
    QList<int> m_cupons; // the coupons' invoices
    QList<int> m_ctes;
    QStringList m_xmlsCTe; // each CT-e as signed
    std::unique_ptr<QTemporaryDir> m_pastaNFe;                    // the suppliers' files, the installation's folder
    std::unique_ptr<QTemporaryDir> m_pastaCTe;                    // the program's folder of the CT-e steps
    std::unique_ptr<test::AutoridadeFiscalTeste> m_sefazCTe;       // the tax authority stand-in
    int m_ctesAutorizados = 0, m_cteCancelado = 0;
    QStringList m_eventosCTe; // each processed cancellation event
    int m_contagem = 0;       // the shelf's rotating count (inventario)
    QString m_prateleira;     // its products
    int m_complemento = 0;    // the ICMS complement (nf)
    int m_operacaoDevolucaoParcial = 961, m_devolucaoParcial = 0; // the partial return's operation and invoice (nf)
    // The card-payment desk's counter sale paid by card (SemanaVarejo.cpp): on the first desk (`TipoECF` "1") the
    // settlement's card line and the card transaction through the file-exchange client stand-in, the coupon closed
    // with it; false on the other desk, which pays in cash.
    bool pagoComCartao(TFormCaixaBalcaoRecebTEF& r, test::TImpressoraSimulada& Impressora, int nota,
                       const QString& TipoECF);
    int cobrancaCartao(); // the credit card's collection type, typed on its register at the first card sale
    QString relatorioCartoes() const;
    int vinculadosEntreCupons() const; // the card's linked coupons that a later coupon numbers past
    QList<QPair<QString, int>> m_vinculados; // each linked coupon's printer serial and number
    int m_cobrancaCartao = 0;
    QStringList m_cartoes;     // "invoice:value" of each card sale
    qint64 m_totalCartoes = 0; // their total, in cents
    int m_cargaQueda = 0, m_transferenciaQueda = 0; // the load whose expedition was killed; the transfer saved after
    QString m_expedicaoQueda;                       // that load's status and history, as the kill left them
    // ---- The week's coupons and readings (SemanaCupons.cpp).
    // Wednesday: a coupon sale typed on the coupon sale screen and invoiced there, its coupon printed from the fiscal
    // printer utilities on the first desk's printer (registered first on the printers' register), its installments
    // received at the retail cash desk.
    void vendaCupomECF();
    // Each selling day's end: an X reading on each desk's printer from the utilities screen; on Thursday a Z reading
    // after it, its record and the printer's counters checked against the coupons each printer closed.
    void leiturasDoDia(int dia);
    void reducaoZ(TFormECFUtil& Utilitario, test::TImpressoraSimulada& Impressora);
    // Of these documents (printer serial, number) that took a printer's number, those a later coupon numbers past.
    int numerosEntreCupons(const QList<QPair<QString, int>>& Documentos) const;
    QStringList relatorioCupons() const;
    QList<QPair<QString, int>> m_leituras; // each X reading's printer serial and number
    int m_notaCupomECF = 0;                // the coupon sale's invoice
    QString m_vendaCupomECF;               // its order, invoice, coupon and receipt
    QStringList m_reducoesZ;               // each printer's Z: serial, CRZ, COO, coupons and total
    qint64 m_cuponsMs = 0;                 // the time these steps took
    // ---- Monday's receiving desk by order, lots, blind check (SemanaRecebimento.cpp).
    // The last purchase's NF-e captured and saved on the entry by purchase order instead of the goods entry screen.
    void receberNoPedido(TCompra& compra);
    QString m_notaPedido;
    // A lot-controlled product typed on the product register, its two lots on the lots register, bought and entered
    // on Monday, the entry's lots typed on "Manutenção de Entrada de Lote" before the release; each evening every
    // lot-controlled product's lots add up to its stock and to their movements (conferirLotes).
    void entradaLote();
    void conferirLotes();
    int m_produtoLote = 0;
    QString m_lotes; // "lot:boxes" as typed
    // With "Usa Entrada Cega" on for its save, that entry gets a blind check, counted on "Entrada Cega" by the
    // product's barcode with one refused, saved and approved.
    void usarEntradaCega(bool usar);
    void conferirEntradaCega(const TCompra& compra);
    QString m_entradaCega; // the check's status, and per item: invoiced/counted/refused
    // ---- The week's documents (SemanaDocumentos.cpp).
    // At a day's end, the own-issue NF-e it left unsent (a transfer, a remittance, a complement, a return) generated,
    // each checked, and sent to the tax authority stand-in, as the sales' are.
    void notasDoDia();
    // Each evening: every own-issue NF-e authorised, and each document the company kept valid against the schemas
    // with its signature verified by xmlsec1 (each once); the volumes kept on their screen in their invoice's XML.
    void conferirDocumentos();
    QStringList relatorioDocumentos() const;
    // The label sheet typed on its register (TFrmConfGEtiq): its id. A printer the system offers typed on the
    // configuration screen's printers with its port; with an empty port, removed there.
    QString folhaEtiquetas(const QString& descricao, int colunas);
    void impressoraConfigurada(const QString& nome, const QString& porta);
    QList<int> m_xmlsConferidos; // the invoices whose kept NF-e passed
    QString m_nfesPorTipo;       // the kept NF-e per kind of operation
    QString m_volumesXML;        // the kept volumes' invoice: its XML's quantity and species
    qint64 m_documentosMs = 0;   // the evenings' time on them
    QString m_folhaEtiquetas;    // the label sheet typed on its register: "id/columns"
    QStringList m_impressoras;   // the printers typed on the configuration screen: "name=port" ("name=" removed)
};

} // namespace tavoren::cenario
