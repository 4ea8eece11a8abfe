#pragma once
// A month at the distributor, over the week on the main road (its first week): the second week at the service desk
// (a client served and its order invoiced, service orders with their NF-e and a cancellation, a basket proposal, a
// new NCM's tax group), the third week's prints (the loads' maps through the print manager, the invoices on their
// pre-printed form, a counter invoice's draft), and the month's end (the payables in the open through the report
// runner, the desks' printers' coupons imported, the Sintegra file with them, the electronic fiscal book and the
// REA); each
// evening's books over the whole month.
// Each part lives in a file of its own: MesAtendimento.cpp (with MesCestas.cpp: a basket order from the week's
// proposal, a future sale delivered later), MesImpressao.cpp, MesFechamento.cpp; at the month's end
// also the report screens (MesRelatorios.cpp), the loads' papers (MesRomaneios.cpp), every invoice form
// (MesFormularios.cpp) and the sales force at the office (MesForcaVendas.cpp).
// See docs/scenario.md.

#include "SemanaDistribuidora.h"

#include <QStringList>

#include <map>
#include <memory>

class QTemporaryDir;

namespace tavoren::cenario {

// Totals per key as "key value, key value" in the keys' order: the two sides of a check told alike.
inline QString TextoTotais(const std::map<QString, qint64>& totais)
{
    QStringList r;
    for (const auto& [k, v] : totais)
        r << k + u' ' + QString::number(v);
    return r.join(QStringLiteral(", "));
}

// A new folder for one run's artefacts, made under TAVOREN_ARTEFATOS or else the working folder's `padrao`, named by
// the run's date and time.
QString PastaArtefatosExecucao(const QString& padrao);

class TMesDistribuidora : public TSemanaDistribuidora {
public:
    // `volume` as the week's; the later weeks scale their documents by it too.
    TMesDistribuidora(const pg::ConnectionParams& banco, int volume = 1);
    ~TMesDistribuidora() override;

    // The month in order, each evening's checks after its day.
    void ExecutarMes();
    void SemanaAtendimento();
    void SemanaImpressao();
    void FimDoMes();
    // The week's books, now over the month, and what each later week adds to them.
    void ConciliarMes(const QString& quando);
    QString Relatorio() const override;
    // The month's orders, goods entries, loads, service orders and invoices.
    int DocumentosMes() const;
    // What a user would look at, kept for the run: a folder per run (TAVOREN_ARTEFATOS, or the working folder's
    // "artefatos-mes/<when>"), each file named in the report with what it shows.
    QString Artefato(const QString& nome, const QString& mostra);
    QString PastaArtefatos() const { return m_pastaArtefatos; }
    // An artefact written whole as text lines; one that cannot be written is a failure.
    void GravarArtefato(const QString& nome, const QString& mostra, const QStringList& linhas);

protected:
    // ---- The second week, at the service desk (MesAtendimento.cpp).
    void conciliarAtendimento();
    QStringList relatorioAtendimento() const;
    // The telesales desk (TFrmApoio): a new client served and its next visit scheduled, a day's client's order.
    void mesaApoio();
    void completarClienteMesa(TOperadorDia& operador);
    int pedidoNaMesa(int produto, TOperadorDia& operador, int operacao = 500);
    int faturarNaMesa(int pedido);
    QString linhasMesa(const QString& sql) const;
    int m_clienteMesa = 0, m_pedidoMesa = 0, m_cargaMesa = 0;
    // A new NCM with its tax group (TFormNCM, TFormGT, TFormTrib), a product of it invoiced carrying the group.
    void tributacaoNCM();
    static constexpr const char* kNcmNovo = "19053100";
    int m_grupoNCM = 0, m_pedidoNCM = 0;
    // Service orders typed on "Notas de Serviço" (TFormPVServ), one invoiced with its NF-e, one cancelled.
    void ordensServico();
    static constexpr int kLayoutServico = 58;
    static constexpr const char* kSerieServico = "7";
    int m_operacaoServico = 720;
    int m_caixaAtendimento = 0; // the desk the service orders' titles are finalised into
    QList<int> m_servicos;      // proserv
    QList<int> m_ordensServico; // serv: the invoiced, the cancelled
    QString m_xmlServico;       // the invoiced order's NF-e as signed
    // A basket proposal typed on "Proposta de Cesta Básica" (TFormCestaProp), found again, altered and saved.
    void propostaCesta();
    int m_proposta = 0;       // cbprop
    QString m_propostaCesta;  // its status, items, value and sale value as saved
    // ---- Basket orders and future sales (MesCestas.cpp): the proposal approved, produced and entered, its production
    // imported into a basket order that is loaded, mapped and invoiced; a future sale invoiced and delivered later.
    void cestasEVendaFutura();
    void pedidoCesta();
    void vendaFutura();
    void conciliarCestas();
    QStringList relatorioCestas() const;
    static constexpr int kCestasProduzidas = 2;
    static constexpr int kOperacaoVendaFutura = 520, kOperacaoEntregaFutura = 730;
    int m_cestaProduto = 0, m_ordemCesta = 0, m_pedidoCesta = 0, m_cargaCesta = 0;
    QString m_estoqueCesta;   // per product: its stock moved by the production entry and the entry's movements
    int m_pedidoFuturo = 0, m_vendaFutura = 0, m_entregaFutura = 0; // pv, the sale's nf, the delivery's nf

    // ---- The third week, the prints (MesImpressao.cpp).
    void conciliarImpressao();
    QStringList relatorioImpressao() const;
    void cargasImpressao();
    void mapasCargas();
    void layoutMapaCarga(const QString& layout, TOperadorDia& operador);
    void abrirCaixaImpressao();
    void rascunhoBalcao();
    void notasEletronicasImpressao();
    void mapaNotas();
    void notasFormulario();
    void efetivarCargasImpressao();
    QList<int> m_cargasImpressao; // the week's loads
    int m_caixaImpressao = 0;     // the week's desk
    int m_mapasGerenciador = 0;   // their maps the print manager printed
    bool m_mapaNotas = false;     // the first one's map printed again once invoiced
    QStringList m_formularios, m_reimpressas; // "number:total" of each invoice on the layout-23 pages
    int m_notaRascunho = 0;       // the counter invoice whose draft was printed
    QString m_rascunho;           // its "number:total" on the draft

    // ---- The month's end (MesFechamento.cpp).
    void conciliarFechamento();
    QStringList relatorioFechamento() const;
    // The payables in the open on their report screen, its PDF from the report runner's viewer.
    void contasPagarAberto();
    // The month's Sintegra file on its screen, a workstation killed in the middle of the next run, the run after;
    // the electronic fiscal book with the company's accountant typed on its register.
    void sintegraMes();
    void sintegraInterrompido();
    void livroEletronico();
    // The month's REA from its menu routine to the desktop file, its groups against the month's invoice items.
    void reaMes();
    QString gerarSintegra(TOperadorDia& operador); // the file written ('' failed, told)
    // Each desk's printer's month of Sintegra records, as its memory gives them, imported on the fiscal printer
    // utilities for the month and its serial.
    void cuponsImpressoras();
    // A Sintegra file through its checker, its records 50 and 53 per CFOP and rate against the month's invoices,
    // its records 60 against each printer's Z, all its totals per rate against the invoices and the coupons.
    void conferirSintegra(const QByteArray& arquivo, const QString& onde);
    void conferirCupons(const QStringList& linhas, const std::map<QString, qint64>& notasPorAliquota,
                        const QString& onde);
    QDate m_inicioMes;
    QString m_sintegra, m_livro;  // the files the screens wrote
    QByteArray m_sintegraAntes;   // the month's file before the killed run
    QStringList m_relatorioFechamento;

    // ---- The month's fiscal books (FechamentoFiscalMes.cpp): an entry rule typed and the next entry taking it, the
    // exits book confronted, the books by CFOP, the ROI file sent by FTP, the accounting book for Dexion.
    void livrosFiscaisMes();
    void regraEntradaMes();
    // Each evening: the month's invoiced sale items at the commission rule's rates.
    void conciliarComissoes();
    QString m_comissoesMes;
    void confrontoFiscalMes();
    void livrosCfopMes();
    void roiMes();
    void livroDexionMes();
    QStringList e310DoBanco(const QString& operacoes, const QList<int>& cfops) const;
    // ---- The month's reports (MesRelatorios.cpp): every report filter screen of the menu run for the month through
    // the report runner's stand-in, the summaries' totals against the books.
    void relatoriosMes();
    // ---- The loads' papers (MesRomaneios.cpp): the delivery manifest and the drafts of the third week's first load,
    // the daily billing report in both manifest layouts, read back from the warehouse's printer.
    void romaneiosMes();
    // ---- The invoice forms (MesFormularios.cpp): the third week's invoices reprinted on every invoice layout.
    void formulariosMes();
    // ---- The sales force at the office (MesForcaVendas.cpp): the representative's movement, a service sheet.
    void forcaVendasMes();
    QString visitasMes();
    QString restricaoVenda();
    // The clients "Administração de Prospects" lists with no filter; the desk's new client, listed there before its
    // first order (`listado`), is a client of area 2 and group 2 after it and no longer listed.
    QList<int> prospectsListados();
    void prospectVirouCliente(bool listado);
    QString m_prospectMesa;
    // The month's commissions on "Relatório de Comissão por RCA" against the rule applied to the invoiced items, one
    // representative's invoices printed through the viewer's stand-in.
    QString comissoesRelatorio();
    // The month's goal typed on "Metas do Atacado" for the representative, copied to the next month, whose
    // indicators (the month before the goal's period) set this month's sales against the goal.
    QString metasMes();

    // Both fiscal printers' paper rolls kept as artefacts at the month's end.
    void guardarBobinas();

    QString m_pastaArtefatos;
    QStringList m_artefatos; // "file: what it shows"
    QHash<QString, qint64> m_semanasMs;
};

} // namespace tavoren::cenario
