/*
 * Runs the coupon sale at the counter on top of the retail order screen, overriding the header,
 * client and finishing steps while the item entry and the save stay with the base class. A new
 * sale takes its default rep and operation, then its client, whose checks either clear the header
 * again or fill in collection type, rep, price book and limits. Finishing takes the saved order
 * through status change, billing and printing, and ends with an empty screen. QueryPV (the header)
 * and QueryPVI (the lines) are the shared state, and whether QueryPV is inserting, editing or
 * neither decides what a step may overwrite.
 */
#include "UnFormECF.h"

#include "UnFaturamentoPVvarejo.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "sales/rules/UnRegrasCredito.h"

#include <QAbstractButton>
#include <QScopedValueRollback>

namespace tavoren {

TFormECF::TFormECF(QWidget* parent)
    : TFormPVvarejo(DeclaracaoFormECF(), QStringLiteral("ECF - Emissor de Cupom Fiscal"), QStringLiteral("TFormECF"),
                    parent)
{
    m_regrasVarejo = false;
    // A sale serves what there is and shows the cuts.
    m_atenderDisponivel = true;
    // Only the rep's list checks a rep; a typed code stays as typed.
    if (QWidget* cesta = Componentes.Controle<QWidget>(QStringLiteral("sbCesta")))
        cesta->setVisible(confSim("conf_cestabasica"));
    // The edit and its lookup object are both tested, as either may be absent; the lookup is found
    // as a child of the edit.
    if (DBEditRcaCod)
        if (auto* lookup = DBEditRcaCod->findChild<TCriadorLookup*>())
            lookup->ValidarAoSair = false;
}

TFormECF::~TFormECF() = default;

// "MP" joins the list only when the company's conf_per_alt_pv_map is "S"; any other value leaves
// just "AP" and "AA". TGravacaoPVvarejo::Gravar accepts these same three statuses for an edit, so
// a status added here alone would be found but refused on saving.
QStringList TFormECF::statusBusca() const
{
    QStringList s{QStringLiteral("AP"), QStringLiteral("AA")};
    if (AbrirConsultaValor(QStringLiteral("select conf_per_alt_pv_map from conf where confempparcod = :0"),
                           Sessao().Empresa)
            .toString()
            .trimmed()
        == QLatin1String("S"))
        s << QStringLiteral("MP");
    return s;
}

// pvivvate is the price of a whole packaging: at 24.00 with a multiplier of 12 and a quantity of
// 2, pvivunit is 2.00 and pvivt 48.00. A zero multiplier becomes null through nullif, so the unit
// value is null and the division does not fail. The left joins keep a line whose product lacks
// segment, brand or sub-segment, and the unit stored on the line is used when the packaging is not
// found.
QString TFormECF::sqlItensImpressao() const
{
    // A line once: its own packaging (the product's others would repeat it), of its own company.
    return QStringLiteral(
        "select pviprocod, cast(trim(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || "
        "coalesce(ssegdes, '')) as varchar(254)) as pviprodes, coalesce(uveun, pviuveun) as pviuveun, pviqtde, "
        "pvivvate / nullif(pviuvemult, 0) as pvivunit, pvivvate * pviqtde as pvivt "
        "from pvi join pro on procod = pviprocod "
        "left join seg on segcod = prosegcod left join marcas on marcascod = promarcascod "
        "left join sseg on ssegcod = prossegcod left join uve on uvecod = pviuvecod "
        "where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq, pviprocod");
}

// Here 0 is a failure and 1 is success, so the code cannot be read as a plain boolean or as "zero
// means fine". A code without a case of its own, such as -1 or -3, gets the generic text.
QString MensagemLeituraMemoriaFiscal(int Codigo)
{
    switch (Codigo) {
    case 0: return QStringLiteral("O Retorno foi: Erro de comunicação.");
    case 1: return QStringLiteral("O Retorno foi: OK.");
    case -2: return QStringLiteral("O Retorno foi: Parâmetro inválido na função.");
    case -4:
        return QStringLiteral("O Retorno foi: O arquivo de inicialização BemaFI32.ini não foi encontrado no diretório "
                              "de sistema do Windows.");
    case -5: return QStringLiteral("O Retorno foi: Erro ao abrir a porta de comunicação.");
    case -27: return QStringLiteral("O Retorno foi: Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2).");
    default: return QStringLiteral("Nao foi possivel obter o retorno");
    }
}

void TFormECF::tbLeiFiscalClick()
{
    const QDate hoje = ObterDataHoraServidor().date();
    // The period runs from the first to the last day of the month: on 15 February 2024 it is
    // 01/02/2024 to 29/02/2024. Going one month forward and one day back gives the right end for
    // months of any length. In the format "MM" must stay in capitals, since Qt reads "mm" as
    // minutes.
    const QDate inicio(hoje.year(), hoje.month(), 1);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const int codigo = BibliotecaImpressoraFiscal().LeituraMemoriaFiscalData(
        inicio.toString(formato), inicio.addMonths(1).addDays(-1).toString(formato));
    MostrarMensagem(MensagemLeituraMemoriaFiscal(codigo), tmInformacao);
}

void TFormECF::AplicarPadroesVarejo()
{
    TDataSet& d = QueryPV;
    // The user sells the coupon when the user is a representative (an active one, as the rep's list offers it);
    // otherwise the field waits for the client's principal representative, a login's employee being no R.C.A.
    if (ExisteRegistro(QStringLiteral("select rcaparcod from rca join par on parcod = rcaparcod and parsit = 'A' where "
                                      "rcaparcod = :0"),
                       Sessao().Usuario))
        d[u"pvparcod"].SetAsInteger(Sessao().Usuario);
    else
        d[u"pvparcod"].Clear();
    // The lowest operation code of type "VV" wins. With none registered toInt gives 0, and the
    // operation is left as it was for the user to fill in.
    const int operacao =
        AbrirConsultaValor(QStringLiteral("select opnfcod from opnf where opnftopnfcod='VV' order by opnfcod limit 1"))
            .toInt();
    if (operacao > 0) {
        d[u"pvopnfcod"].SetAsInteger(operacao);
        // Setting the field from code does not make the edit lose focus, so its exit handler is
        // called by hand to apply what depends on the operation.
        DBEditOpnfCodExit();
    }
    Componentes.PreencherDescricoes(&DsPV);
}

void TFormECF::LimparCliente()
{
    // Outside an insertion or edit the stored codes are left alone and only the texts on the
    // screen are emptied.
    if (QueryPV.IsEditing())
        for (const char16_t* c : {u"pvcliparcod", u"pvtccod", u"pvppcod"})
            QueryPV[c].Clear();
    for (const char* nome : {"EditCliDes", "EditCNPJCPFDes", "EditLimDes", "EditLimDispDes", "EditFantDes", "EditTCDes",
                             "EditCPDes"})
        if (QLineEdit* e = editItem(nome))
            e->clear();
    // The base version is named explicitly. A virtual call would enter the override, which for
    // client 0 comes back here or stops at its guard, and the base would never learn that there is
    // no client.
    TFormPVvarejo::CarregarCliente(0);
}

void TFormECF::recusarCliente()
{
    // Callers return right after this, so none of the client's data is filled in after a refusal.
    // The fields are emptied before the focus moves back, which leaves the edit ready for another
    // code.
    LimparCliente();
    DBEditCliCod->setFocus();
}

void TFormECF::CarregarCliente(int Cliente)
{
    if (m_carregandoCliente)
        return;
    // The rollback puts the flag back on each way out, including the early returns and an
    // exception; a flag left true would make the screen ignore later clients.
    const QScopedValueRollback carregando(m_carregandoCliente, true);
    if (Cliente <= 0)
        return LimparCliente();
    // A saved sale keeps its client, rep and collection type: only its book and discount are read again.
    if (QueryPV.State() != TDataSetState::dsInsert) {
        TFormPVvarejo::CarregarCliente(Cliente);
        return;
    }
    // Positions used below: 0 is the manual block, 1 the fantasy name, 2 the automatic block. The
    // check that follows counts the characters of the document: a CPF has 11 digits and passes, a
    // CNPJ has 14 and is refused. A client without a document counts as length 0 and passes; a
    // code with no client row is refused.
    const QVariantList c =
        AbrirConsultaValor(QStringLiteral("select clibloq, parfan, clibloqauto from par join cli on cliparcod = parcod "
                                          "where cliparcod = :0"),
                           Cliente)
            .toList();
    // Only a natural person buys here (the lookup finds no other).
    if (!ExisteRegistro(QStringLiteral("select cliparcod from par join cli on cliparcod = parcod where cliparcod = :0 "
                                          "and length(coalesce(parcnpjcpf, '')) <= 11"),
                           Cliente))
        return recusarCliente();
    // The flag only asks for a fresh check. The sale is refused when
    // MotivoBloqueioAutomaticoCliente returns a reason; an empty reason lets it go on. When the
    // order has a guarantor, it is the guarantor who is checked and whose analysis opens.
    if (c.value(2).toString().trimmed() == QLatin1String("S")) {
        const int avalista = QueryPV[u"pvavalparcod"].AsInteger();
        const int devedor = avalista >= 1 ? avalista : Cliente;
        const QString motivo = MotivoBloqueioAutomaticoCliente(devedor, Empresa());
        if (!motivo.isEmpty()) {
            MostrarMensagem(motivo, tmAdvertencia);
            mostrarAnaliseCliente(devedor);
            return recusarCliente();
        }
    }
    // Tested after the automatic block, so a client with both is shown the reason and the analysis
    // first.
    if (c.value(0).toString().trimmed() == QLatin1String("S")) {
        MostrarMensagem(QStringLiteral("Cliente Bloqueado."), tmInformacao);
        return recusarCliente();
    }
    TDataSet& d = QueryPV;
    // Only the entry with sequence 1 counts, and it must still exist in tc. Otherwise the field is
    // cleared, so that the previous client's collection type does not remain.
    const int tc = AbrirConsultaValor(QStringLiteral("select clitctccod from clitc join tc on clitctccod = tccod where "
                                                     "clitccliparcod = :0 and clitcseq = 1"),
                                      Cliente)
                       .toInt();
    if (tc > 0)
        d[u"pvtccod"].SetAsInteger(tc);
    else
        d[u"pvtccod"].Clear();
    // The inner joins give a rep only if the client's one exists in rca and is active; otherwise
    // the result is 0. That value replaces the default rep set by AplicarPadroesVarejo and
    // triggers the warning at the end.
    const int rep = AbrirConsultaValor(QStringLiteral("select rcaparcod from cli join rca on cliparcod = :0 and "
                                                      "clircaparcod = rcaparcod join par on parsit='A' and rcaparcod = "
                                                      "parcod"),
                                       Cliente)
                        .toInt();
    d[u"pvparcod"].SetAsInteger(rep);
    // The book follows the rep: read once the rep is the client's.
    TFormPVvarejo::CarregarCliente(Cliente);
    const int avalista = d[u"pvavalparcod"].AsInteger();
    // With a guarantor the limit comes from the guarantor's rca row (rcalim), without one from the
    // client's own row (clilim).
    const double limite =
        avalista > 0 ? AbrirConsultaValor(QStringLiteral("Select rcalim from rca where rcaparcod=:0"), avalista).toDouble()
                     : AbrirConsultaValor(QStringLiteral("Select clilim from cli where cliparcod=:0"), Cliente).toDouble();
    editItem("EditLimDes")->setText(FormatFloat(QStringLiteral("#,##0.00"), limite));
    editItem("EditLimDispDes")
        ->setText(FormatFloat(QStringLiteral("#,##0.00"), ObterLimiteCreditoDisponivel(Cliente, 0)));
    editItem("EditFantDes")->setText(c.value(1).toString());
    Componentes.PreencherDescricoes(&DsPV);
    // A missing rep does not refuse the client. The warning comes last, when the header is already
    // filled, and the focus goes to the one field still needed.
    if (rep <= 0) {
        MostrarMensagem(QStringLiteral("Não existe RCA configurado para este cliente. Informe um!"), tmAdvertencia);
        DBEditRcaCod->setFocus();
    }
}

void TFormECF::MostrarPedido()
{
    TFormPVvarejo::MostrarPedido();
    // A new sale's client fills these as it is chosen.
    if (QueryPV.State() == TDataSetState::dsInsert)
        return;
    // A closed or empty QueryPV counts as client 0, which skips the queries and blanks the fields.
    // FinalizarPedido relies on this to clear the screen.
    const bool linha = QueryPV.Active() && !QueryPV.IsEmpty();
    const int cliente = linha ? Cliente() : 0;
    const QVariantList c =
        cliente > 0 ? AbrirConsultaValor(QStringLiteral("select parfan, clilim from par join cli on cliparcod = parcod "
                                                        "where parcod = :0"),
                                         cliente)
                          .toList()
                    : QVariantList();
    editItem("EditFantDes")->setText(c.value(0).toString());
    editItem("EditLimDes")->setText(cliente > 0 ? FormatFloat(QStringLiteral("#,##0.00"), c.value(1).toDouble())
                                                : QString());
    // The available limit is asked for the guarantor's code when there is one, else for the
    // client's.
    const int avalista = linha ? QueryPV[u"pvavalparcod"].AsInteger() : 0;
    editItem("EditLimDispDes")
        ->setText(cliente > 0 ? FormatFloat(QStringLiteral("#,##0.00"),
                                            AbrirConsultaValor(QStringLiteral("select f_calc_clilimdisp(:0,:1)"),
                                                               QVariantList{Empresa(), avalista >= 1 ? avalista : cliente})
                                                .toDouble())
                              : QString());
}

void TFormECF::AtualizarEstadoControles()
{
    // The base goes first, so that what is set below for the rep and client controls has the last
    // word.
    TFormPVvarejo::AtualizarEstadoControles();
    const TDataSetState estado = QueryPV.State();
    const bool insercao = estado == TDataSetState::dsInsert;
    const bool edicao = insercao || estado == TDataSetState::dsEdit;
    // Rep and client are fixed once the sale is stored; the rep's list is offered while inserting.
    DBEditRcaCod->setReadOnly(estado == TDataSetState::dsEdit);
    // The rep's list needs an insertion, while the client register also opens during an edit. A
    // button not found on the screen is skipped.
    for (const auto& [botao, ativo] : {std::pair{"bbRCA", insercao}, std::pair{"sbCli", edicao}})
        if (auto* b = Componentes.Controle<QAbstractButton>(QString::fromLatin1(botao)))
            b->setEnabled(ativo);
}

void TFormECF::sbCliClick()
{
    const QString classe = QStringLiteral("TFormCli");
    if (!TelaConstruida(classe)) {
        MostrarMensagem(MensagemTelaNaoConstruida(QStringLiteral("Clientes")), tmInformacao);
        return;
    }
    // The register opens with the rights of its own menu item.
    const QString menu = MenuAtual();
    // The menu is global to the session, so it is saved before and put back after. Exceptions are
    // caught inside, which lets the restoring line run even when the register fails to open;
    // otherwise this screen would go on with the register's rights.
    DefinirMenuAtual(QStringLiteral("venclicli"));
    try {
        std::unique_ptr<QWidget> tela(CriarTelaClasse(classe));
        if (auto* base = qobject_cast<TFormBase*>(tela.get()))
            base->ShowModal();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    DefinirMenuAtual(menu);
    if (QueryPV.State() == TDataSetState::dsInsert)
        LimparCliente();
}

void TFormECF::DefinirPesoTotalCesta(double Peso)
{
    m_pesoCesta = Peso;
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + FormatFloat(QStringLiteral("#,##0.000"), Peso));
}

void TFormECF::sbCestaClick()
{
    if (!QueryPV.IsEditing()) {
        MostrarMensagem(QStringLiteral("Inclua ou altere o pedido para lançar uma cesta."), tmInformacao);
        return;
    }
    {
        // The inner block destroys the dialog before its lines are walked. The dialog reaches
        // QueryPV and QueryPVI through the IPedidoCesta interface.
        TFrmAddCesta dialogo(*this, this);
        dialogo.ShowModal();
    }
    // The basket's lines (value 0) with the company's packaging of their sub-segment, asked in full as typed ones.
    for (QueryPVI.First(); !QueryPVI.Eof(); QueryPVI.Next()) {
        // A line that already has its packaging is left alone, so a second basket does not touch
        // typed lines or those completed earlier.
        if (QueryPVI[u"pviuvecod"].AsInteger() > 0)
            continue;
        QueryPVI.Edit();
        // A packaging row without a company serves any company, and the lowest code wins. If none
        // is found the line keeps 0 and is picked up again the next time.
        QueryPVI[u"pviuvecod"].SetAsInteger(
            AbrirConsultaValor(QStringLiteral("select uvecod from uve where coalesce(uveestempparcod, :0) = :1 and "
                                              "uveprocod = :2 and uvessegcod = :3 order by uvecod limit 1"),
                               QVariantList{Empresa(), Empresa(), QueryPVI[u"pviprocod"].AsInteger(),
                                            QueryPVI[u"pviuvessegcod"].AsInteger()})
                .toInt());
        QueryPVI[u"pviqtdeate"].SetAsDecimal(QueryPVI[u"pviqtde"].AsDecimal());
        for (const char16_t* c : {u"pviqtdeatecar", u"pvivltab", u"pvi_val_vendido"})
            QueryPVI[c].SetAsDecimal({});
        QueryPVI.Post();
    }
    // Once after the loop, when each line has its final packaging and quantity.
    CalcularTotais();
}

void TFormECF::tbExcluirClick()
{
    const int pedido = CodigoPedido();
    // Leaves silently without the right to delete, without an order on the screen or while it is
    // being edited.
    if (!m_permissoes.Excluir || pedido <= 0 || QueryPV.IsEditing())
        return;
    if (m_marca.EmAlteracao(pedido, QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :")))
        return;
    const int empresa = Empresa();
    try {
        // The order shown, excluded as the counter's orders are (its load too when no other order is on it).
        MostrarExclusaoComMotivo(QStringLiteral("formpvbalcao"), &DsPV);
        // Recomputed after the deletion, so that the removed order no longer counts. An exception
        // from the dialog skips both calls.
        ExecutarComando(QStringLiteral("select f_corrige_res(:0)"), empresa);
        ExecutarComando(QStringLiteral("select f_corrige_bloq(:0)"), empresa);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    // Reached after an error too. The keys 0 and 0 match no order, which leaves the query open but
    // empty.
    QueryPV.Close();
    QueryPV.Open(QVariantList{0, 0});
    tbExcluir->setEnabled(false);
}

void TFormECF::FinalizarPedido()
{
    const int pedido = CodigoPedido();
    const int empresa = Empresa();
    // Read now because the operation's type and the client are still needed after QueryPV has been
    // emptied.
    const QVariantList op =
        AbrirConsultaValor(QStringLiteral("select coalesce(trim(opnfsta), ''), pvcliparcod from pv join opnf on opnfcod = "
                                          "pvopnfcod where pvcod = :0 and pvempparcod = :1"),
                           QVariantList{pedido, empresa})
            .toList();
    TFaturamentoPVvarejo faturamento(pedido, empresa);
    // False means the order was no longer "AA", so there is nothing for this workstation to bill.
    if (!faturamento.Finalizar())
        return;
    // A failed billing has told its error and put the sale back to "AA": nothing is printed.
    if (!faturamento.FaturarNoModo(QStringLiteral("balcao_ecf"))) {
        MostrarPedido();
        return;
    }
    TSelecaoNotasFormulario notas;
    notas.Empresa = empresa;
    for (const TNotaPedidoVarejo& n : faturamento.Notas())
        notas.Notas << n.Codigo;
    try {
        if (op.value(0).toString().toUpper() == QLatin1String("G")
            && AbrirConsultaValor(QStringLiteral("Select confimprascauto from conf where confempparcod=:0"), empresa)
                       .toString()
                       .trimmed()
                   == QLatin1String("S")) {
            // A management invoice whose draft the company prints automatically: only marked printed.
            TSelecaoLayout s = MontarSelecaoLayout(notas, {}, 0);
            // The wrapper narrows the selection to invoices whose nfsta is not 'IM', so those
            // already in that status are not marked again.
            s.SQL = QStringLiteral("select * from (") + s.SQL + QStringLiteral(") s where s.nfsta <> 'IM'");
            MarcarNotasImpressas(s, QString());
        } else {
            ImprimirNotasPedido(notas, Despachante);
        }
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // By now the invoices exist, so a print error only warns and the screen is still reset. A
        // cancelled print (EAbort) passes without a message.
        MostrarMensagem(QStringLiteral("Erro na Impressão!\r\n1 - Verifique se a impressora está on-line.\r\n2 - "
                                       "Utilize o ambiente de ReImpressão da Nota Fiscal.\r\n")
                            + QString::fromUtf8(e.what()),
                        tmAdvertencia);
    }
    QueryPV.Close();
    QueryPV.Open(QVariantList{0, 0});
    editItem("EditLimDispDes")->clear();
    // The client comes from the row read at the start, since QueryPV is empty by this point.
    // MostrarPedido then blanks the header fields for the same reason.
    MarcarBloqueioAutomaticoCliente(dbkuo(), op.value(1).toInt());
    MostrarPedido();
    mostrarSubTotal();
}

} // namespace tavoren
