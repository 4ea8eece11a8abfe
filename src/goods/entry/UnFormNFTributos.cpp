// The goods entry's item taxes: the panel's arithmetic, the prefill from the supplier's last entry, PIS/COFINS
// from the configuration and the taxation check against the entry tax rules.
#include "UnFormNF.h"
#include "UnFormNFAjudantes.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosTela.h"
#include "goods/services/UnTributacaoEntrada.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include <stdexcept>

namespace tavoren {

using namespace nfentrada;

namespace {

// The entry CST and rates of PIS/COFINS of products under an operation and company, in one statement: the
// operation's own when it sets them, otherwise the CST the company's tax regime maps from the product's (purchases
// and customer returns). piscst, pisaliq, cofinsaliq by product; a product without its stock row's CST is left out.
QHash<int, QVariantList> PisCofinsEntrada(int Operacao, int Empresa, const QList<int>& Produtos)
{
    TQuery q;
    // The table cstpiscofins is joined twice: once as the product's own CST and once, as
    // cstentrada, for the CST it maps to, through the purchase column for 'CO' and the return
    // column for 'DC'. The second join is a left join, so an operation of another type, or a CST
    // without a mapping, still returns the product, but with a null CST and null rates unless the
    // operation sets its own.
    q.SetSQL(QStringLiteral(
        "select        distinct estprocod, case when opnfpiscofins='S' then opnfpis_cst else cstentrada.cstpiscofins_cod "
        "end piscst        ,case when opnfpiscofins='S' then opnfpis else cstentrada.cstpiscofins_aliq_pis end "
        "pisaliq                          ,case when opnfpiscofins='S' then opnfcofins else "
        "cstentrada.cstpiscofins_aliq_cofins end cofinsaliq           from cstpiscofins      join opnf on "
        "opnfcod = :0      join regtrib on cstpiscofins_regtribcod = regtribcod      join emp on empparcod = "
        ":1 and empregtribcod = regtribcod      join est on estempparcod = empparcod                  and "
        "estprocod = any(cast(:2 as integer[]))                  and estcstpiscofinscod = cstpiscofins_cod      left join "
        "cstpiscofins cstentrada on cstentrada.cstpiscofins_regtribcod = regtribcod           and \tcase "
        "\twhen opnftopnfcod='CO' then cstpiscofins.cstpiscofins_cstcompra                         when "
        "opnftopnfcod='DC' then cstpiscofins.cstpiscofins_cstdevol                 end = "
        "cstentrada.cstpiscofins_cod "));
    // The values fill :0, :1 and :2 by position. The products travel as one array, so an invoice
    // with many items still costs a single query.
    q.Open(QVariantList{Operacao, Empresa, ListaInteiros(Produtos)});
    QHash<int, QVariantList> linhas;
    // Distinct applies to whole rows, so a product could still come back twice with different
    // rates; the first row returned is the one kept.
    for (q.First(); !q.Eof(); q.Next())
        if (const int produto = q.Fields(0).AsInteger(); !linhas.contains(produto))
            linhas.insert(produto, {q.Fields(1).Value(), q.Fields(2).Value(), q.Fields(3).Value()});
    // A product that was left out has no key. Reading it with value() gives an empty list, which
    // ValidarCSTPisCofins treats as a missing CST.
    return linhas;
}

// Text for a rate in the panel, with two decimals even for whole numbers. The exit handlers read
// this text back, so they calculate with the rate as it is shown.
QString Taxa(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// A rate as the report writes it: a plain number.
QString Simples(double v)
{
    // Fifteen significant digits hide the noise of binary fractions and add no trailing zeros:
    // 18.0 gives "18" and 7.5 gives "7.5". The decimal sign is a point in any locale.
    return QString::number(v, 'g', 15);
}

} // namespace

// Finds an edit that has no member of its own by its name in the screen's declaration. It never
// returns null, which is why callers use the result without a check.
QLineEdit* TFormNF::Ed(const char* Nome) const
{
    // The cast is there so that const methods can search the components too; the search itself
    // changes nothing in the form.
    auto* e = const_cast<TConstrutorTela&>(Componentes).Controle<QLineEdit>(QString::fromLatin1(Nome));
    // A wrong name is a programming error, not something the user can cause, hence logic_error
    // with the name in its text.
    if (!e)
        throw std::logic_error(std::string("no edit ") + Nome);
    return e;
}

// ---- the panel's arithmetic ---------------------------------------------------------------------------------------

void TFormNF::EditAliqICMSExit()
{
    // A pauta above zero takes precedence, and base and rate are then ignored. Otherwise a base of
    // 1000 at 18% gives 180.00. The prefill also calls this method, after it has filled the edits
    // read here.
    const double pauta = Numero(Ed("EditPautaICMS"));
    const double icms = pauta > 0 ? Arredondar(Numero(EditQtde) * pauta / 100)
                                  : Arredondar(Numero(EditBCICMS) * Numero(EditAliqICMS) / 100);
    EditVLICMS->setText(DuasCasas(icms));
    const double valor = Numero(EditValor);
    const double base = Numero(EditBCICMS);
    // A base above the value leaves nothing as "other", never a negative amount.
    EditVlOutros->setText(DuasCasas(valor - base < 0 ? 0 : valor - Numero(EditDesc) - base));
}

// Recalculates nothing, so an ICMS value typed by hand stands until EditAliqICMSExit runs again
// and overwrites it.
void TFormNF::EditVLICMSExit()
{
    RestaurarCorCampo(EditVLICMS);
}

void TFormNF::EditAliqCredSNExit()
{
    // The credit is taken on the value less the discount and not on the ICMS base: 1000 less 100
    // at 2.5% gives 22.50.
    Ed("EditVlCredSN")
        ->setText(Dinheiro(Arredondar((Numero(EditValor) - Numero(EditDesc)) * Numero(Ed("EditAliqCredSN")) / 100)));
}

void TFormNF::EditAliqICMSSTExit()
{
    // The same precedence as for the own ICMS: a pauta above zero wins, otherwise a base of 1500
    // at 18% gives 270.00. The base is only read, so it has to be filled in beforehand.
    const double pauta = Numero(Ed("EditPautaICMSST"));
    EditVLICMSST->setText(DuasCasas(pauta > 0 ? Arredondar(Numero(EditQtde) * pauta / 100)
                                              : Arredondar(Numero(EditBCST) * Numero(Ed("EditAliqICMSST")) / 100)));
}

namespace {

// IPI, PIS and COFINS: a fixed amount per unit when given, otherwise the rate on the value less the discount.
QString ImpostoPorPautaOuAliquota(double quantidade, double valor, double desconto, double pauta, double aliquota)
{
    // With no pauta, a value of 1000 with a discount of 50 at 10% gives 95.00. The pauta branch
    // ignores value, discount and rate.
    return DuasCasas(pauta > 0 ? Arredondar(pauta * quantidade / 100) : Arredondar((valor - desconto) * aliquota / 100));
}

} // namespace

void TFormNF::EditAliqIPIExit()
{
    EditVLIPI->setText(ImpostoPorPautaOuAliquota(Numero(EditQtde), Numero(EditValor), Numero(EditDesc),
                                                 Numero(Ed("EditPautaIPI")), Numero(Ed("EditAliqIPI"))));
}

void TFormNF::EditAliqPisExit()
{
    Ed("EditVlPis")->setText(ImpostoPorPautaOuAliquota(Numero(EditQtde), Numero(EditValor), Numero(EditDesc),
                                                       Numero(Ed("EditPautaPis")), Numero(Ed("EditAliqPis"))));
}

void TFormNF::EditAliqCofinsExit()
{
    Ed("EditVlCofins")->setText(ImpostoPorPautaOuAliquota(Numero(EditQtde), Numero(EditValor), Numero(EditDesc),
                                                          Numero(Ed("EditPautaCofins")), Numero(Ed("EditAliqCofins"))));
}

// ---- the supplier's last entry --------------------------------------------------------------------------------------

void TFormNF::AbrirUltimaEntrada()
{
    // Nothing is queried until the panel has both a numeric product code and a package.
    if (!SoDigitos(Edit10->text()) || EditUveCod->text().trimmed().isEmpty())
        return;
    // The query is closed first because it has to run again with the new item's parameters.
    QueryNFIUE.Close();
    // The order has to match the query's parameters: status, type, product, package, supplier,
    // company. A package that is not a number is sent as 0.
    QueryNFIUE.Open(QVariantList{m_operacao.Status, m_operacao.Tipo, Edit10->text().toInt(),
                                 SoDigitos(EditUveCod->text()) ? EditUveCod->text().toInt() : 0,
                                 QueryNF[u"nfparcod"].AsInteger(), QueryNF[u"nfempparcod"].AsInteger()});
}

// Fills the item's taxes from the row opened by AbrirUltimaEntrada, which has to run first. Old
// amounts are not copied: rates and percentages are, and the amounts are worked out again for the
// value now in the panel.
void TFormNF::PreencherTributosUltimaEntrada()
{
    // Without a value the bases can't be derived, so the panel is left as it is.
    if (!QueryNFIUE.Active() || EditValor->text().trimmed().isEmpty())
        return;
    // A query that is open but found no row does not stop the method: texts become empty and
    // numbers zero, so the previous item's taxes don't stay in the panel.
    const bool tem = !QueryNFIUE.IsEmpty();
    const auto texto = [&](const char* c) { return tem ? QueryNFIUE[QString::fromLatin1(c)].AsString().trimmed() : QString(); };
    const auto numero = [&](const char* c) { return tem ? QueryNFIUE[QString::fromLatin1(c)].AsFloat() : 0.0; };
    const double liquido = Numero(EditValor) - Numero(EditDesc);
    // A stored code of 0 means none here, and the edit is left empty instead of showing "0"; the
    // CSOSN below is treated likewise.
    EditCFOP->setText(tem && numero("nficfopcod") > 0 ? texto("nficfopcod") : QString());
    EditCST->setText(texto("nficstcod"));
    EditAliqICMS->setText(Taxa(numero("nfialiqicms")));
    Ed("EditPautaICMS")->setText(Taxa(numero("nfivlpautaicms")));
    Ed("EditPercRedBCicms")->setText(DuasCasas(numero("nfipercredbcicms")));
    // The earlier base is applied as a percentage of the current net value: 1000 less 100 with
    // perc_bc 80 gives 720.00.
    EditBCICMS->setText(DuasCasas(Arredondar(liquido * numero("perc_bc") / 100)));
    // Each exit handler reads its edits, so it must come after rate, pauta and base are set;
    // called earlier, it would calculate with the previous item's figures.
    EditAliqICMSExit();
    Ed("EditCSOSN")->setText(tem && numero("nficsosncod") > 0 ? texto("nficsosncod") : QString());
    Ed("EditAliqCredSN")->setText(Taxa(numero("nfialiqcredsn")));
    EditAliqCredSNExit();
    Ed("EditAliqICMSST")->setText(Taxa(numero("nfialiqicmsst")));
    Ed("EditPautaICMSST")->setText(Taxa(numero("nfivlpautaicmsst")));
    Ed("EditPercRedBCST")->setText(DuasCasas(numero("nfipercredbcicmsst")));
    EditBCST->setText(DuasCasas(Arredondar(liquido * numero("perc_bc_st") / 100)));
    EditAliqICMSSTExit();
    Ed("EditCSTIPI")->setText(texto("nficstipicod"));
    Ed("EditAliqIPI")->setText(Taxa(numero("nfialiqipi")));
    Ed("EditPautaIPI")->setText(Taxa(numero("nfivlpautaipi")));
    EditAliqIPIExit();
    Ed("EditCSTPisCofins")->setText(texto("nficstpiscofinscod"));
    Ed("EditAliqPis")->setText(Taxa(numero("nfialiqpis")));
    Ed("EditPautaPis")->setText(Taxa(numero("nfivlpautapis")));
    EditAliqPisExit();
    Ed("EditAliqCofins")->setText(Taxa(numero("nfialiqcofins")));
    Ed("EditPautaCofins")->setText(Taxa(numero("nfivlpautacofins")));
    EditAliqCofinsExit();
    EditVlIsento->setText(DuasCasas(Arredondar(numero("perc_isento") * Numero(EditValor) / 100)));
}

// Copies just CFOP, CST and ICMS rate from the row the query stands on, as the label above the
// grid promises. Bases and amounts are not touched.
void TFormNF::CopiarTributacaoUltimaEntrada()
{
    if (!QueryNFIUE.Active() || QueryNFIUE.IsEmpty())
        return;
    EditCFOP->setText(QueryNFIUE[u"nficfopcod"].AsString());
    EditCST->setText(QueryNFIUE[u"nficstcod"].AsString().trimmed());
    EditAliqICMS->setText(Taxa(QueryNFIUE[u"nfialiqicms"].AsFloat()));
}

// ---- PIS/COFINS -------------------------------------------------------------------------------------------------------

QHash<int, QVariantList> TFormNF::LerPisCofinsEntrada(const QList<int>& Produtos) const
{
    // Operation and company come from the invoice header, so both have to be filled in before the
    // items are read.
    return PisCofinsEntrada(QueryNF[u"nfopnfcod"].AsInteger(), QueryNF[u"nfempparcod"].AsInteger(), Produtos);
}

// PisCofins holds CST, PIS rate and COFINS rate, in that order. With a value of 1000 and a
// discount of 100, the base is 900: 1.65% gives 14.85 and 7.6% gives 68.40. The method calls
// neither Edit nor Post; both are up to the caller.
void TFormNF::CalcularPisCofinsItem(TDataSet& Item, const QVariantList& PisCofins)
{
    const double base = Item[u"nfivl"].AsFloat() - Item[u"nfivldesc"].AsFloat();
    // value() returns an empty variant past the end of the list, so an empty list gives zero rates
    // and a blank CST instead of an invalid access.
    const double pis = PisCofins.value(1).toDouble();
    const double cofins = PisCofins.value(2).toDouble();
    Item[u"nficstpiscofinscod"].SetAsString(PisCofins.value(0).toString().trimmed());
    Item[u"nfibcpis"].SetAsFloat(base);
    Item[u"nfibccofins"].SetAsFloat(base);
    Item[u"nfialiqpis"].SetAsFloat(pis);
    Item[u"nfivlpis"].SetAsFloat(Arredondar(base * pis / 100));
    Item[u"nfialiqcofins"].SetAsFloat(cofins);
    Item[u"nfivlcofins"].SetAsFloat(Arredondar(base * cofins / 100));
}

// Stops with an exception that names the product. A CST made of blanks counts as missing, and so
// does an empty list from LerPisCofinsEntrada.
void TFormNF::ValidarCSTPisCofins(const QVariantList& PisCofins, int Produto)
{
    if (PisCofins.value(0).toString().trimmed().isEmpty())
        throw std::runtime_error(
            (QStringLiteral("Não foi encontrado um CST de PIS/COFINS configurado para o produto:") + QString::number(Produto))
                .toStdString());
}

// ---- the taxation check -----------------------------------------------------------------------------------------------

void TFormNF::VerificarTributacaoEntrada(TDataSet& Item)
{
    const int produto = Item[u"nfiprocod"].AsInteger();
    // While the items' readings are held, the rule comes from memory, and a product absent from
    // them gets a default-constructed rule. Otherwise each call reads the rule for this one
    // product.
    const TRegraTributacaoEntrada regra =
        m_leiturasItens ? m_leiturasItens->Regras.value(produto)
                           : LerRegraTributacaoEntrada(QueryNF[u"nfempparcod"].AsInteger(), produto,
                                                       QueryNF[u"nfparcod"].AsInteger(), QueryNF[u"nfopnfcod"].AsInteger());
    // The rates as entered are saved before the corrections below replace them;
    // CadastrarTributacaoItens builds new rules from these copies.
    Item[u"nfialiqicmsentr"].SetAsFloat(Item[u"nfialiqicms"].AsFloat());
    Item[u"nfialiqicmsstentr"].SetAsFloat(Item[u"nfialiqicmsst"].AsFloat());
    Item[u"nfiivaentr"].SetAsFloat(regra.IVA);
    // This copy must also come first, because a differing ICMS rate replaces nfibcicms further
    // down.
    Item[u"nfibcicmsefet"].SetAsFloat(Item[u"nfibcicms"].AsFloat());
    Item[u"nfialiqicmsefet"].SetAsFloat(regra.AliqICMSEfetiva);
    Item[u"nfivlicmsefet"].SetAsFloat(regra.AliqICMSEfetiva * Item[u"nfibcicmsefet"].AsFloat() / 100);
    // The product's label only for the report's line: from the items' readings while they are held, otherwise read.
    if (regra.AliqICMS != Item[u"nfialiqicms"].AsFloat()) {
        const QString rotulo =
            m_leiturasItens && m_leiturasItens->Rotulos.contains(produto)
                ? m_leiturasItens->Rotulos.value(produto)
                : AbrirConsultaValor(
                      QStringLiteral("select\nprodes||' (cod:'||procod||')' as prodes \nfrom pro\nwhere procod = :0"),
                      produto)
                      .toString();
        AdicionarLinhaRelatorio(QStringLiteral("*** Produto ") + rotulo + QStringLiteral(" contem divergências de tributação."));
    }
    // A missing rule is created from the item by the save, in its transaction (CadastrarTributacaoItens).
    if (!regra.Existe)
        return;
    // The item row's own figures are quoted: during the save's apportionment the panel shows another item.
    const double aliquota = Item[u"nfialiqicms"].AsFloat();
    // The configured rate wins and the base becomes the item's full value: 12 entered, 18
    // configured and a value of 1000 give a base of 1000 and an ICMS of 180.00. This precedes the
    // ST step, which uses the new base and ICMS.
    if (regra.AliqICMS != aliquota) {
        AdicionarLinhaRelatorio(QStringLiteral("** %ICMS ") + Simples(aliquota) + QStringLiteral(" informada e ")
                                + Simples(regra.AliqICMS) + QStringLiteral(" configurada."));
        Item[u"nfialiqicms"].SetAsFloat(regra.AliqICMS);
        Item[u"nfibcicms"].SetAsFloat(Item[u"nfivl"].AsFloat());
        Item[u"nfivlicms"].SetAsFloat(Arredondar(regra.AliqICMS * Item[u"nfibcicms"].AsFloat() / 100));
    }
    // The report line is written before the field is overwritten, since it quotes the entered
    // code. The CST below follows the same order.
    if (regra.CFOP != Item[u"nficfopcod"].AsInteger()) {
        AdicionarLinhaRelatorio(QStringLiteral("** CFOP ") + Item[u"nficfopcod"].AsString() + QStringLiteral(" informado e ")
                                + QString::number(regra.CFOP) + QStringLiteral(" configurado."));
        Item[u"nficfopcod"].SetAsInteger(regra.CFOP);
    }
    if (regra.CST != Item[u"nficstcod"].AsString().trimmed()) {
        AdicionarLinhaRelatorio(QStringLiteral("** CST ") + Item[u"nficstcod"].AsString().trimmed()
                                + QStringLiteral(" informado e ") + regra.CST + QStringLiteral(" configurado."));
        Item[u"nficstcod"].SetAsString(regra.CST);
    }
    const double st = Item[u"nfialiqicmsst"].AsFloat();
    if (regra.AliqICMSST != st) {
        AdicionarLinhaRelatorio(QStringLiteral("** %ICMS ST ") + Simples(st) + QStringLiteral(" informado e ")
                                + Simples(regra.AliqICMSST) + QStringLiteral(" configurado."));
        // The ST base from the item's own base and the rule's added-value index; the ST value less the own ICMS.
        const double baseST = Arredondar(Item[u"nfibcicms"].AsFloat() * (1 + regra.IVA / 100));
        // With an item base of 1000, an IVA of 40, an ST rate of 18 and an own ICMS of 180, the ST
        // base is 1400 and the ST value 252 less 180, which is 72.00. If the own ICMS is the
        // larger one, zero is stored.
        Item[u"nfialiqicmsst"].SetAsFloat(regra.AliqICMSST);
        Item[u"nfibcicmsst"].SetAsFloat(baseST);
        const double valorST = Arredondar(regra.AliqICMSST * baseST / 100 - Item[u"nfivlicms"].AsFloat());
        Item[u"nfivlicmsst"].SetAsFloat(valorST > 0 ? valorST : 0);
    }
    // An empty line separates the products; it is added for each item that has a rule, even when
    // nothing differed.
    AdicionarLinhaRelatorio(QString());
}

void TFormNF::CadastrarTributacaoItens()
{
    // Operations of type "DC" never create rules.
    if (m_operacao.Tipo == QLatin1String("DC") || !QueryNFI.Active())
        return;
    QList<TItemTributacaoEntrada> itens;
    // The rates are the entered ones, saved by VerificarTributacaoEntrada, so that check has to
    // have run on the items before. It leaves CFOP and CST unchanged when there is no rule, so
    // those are the entered ones as well.
    for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next())
        itens.append({QueryNFI[u"nfiprocod"].AsInteger(), QueryNFI[u"nfialiqicmsentr"].AsFloat(),
                      QueryNFI[u"nficfopcod"].AsInteger(), QueryNFI[u"nficstcod"].AsString().trimmed(),
                      QueryNFI[u"nfialiqicmsstentr"].AsFloat()});
    // The loop leaves the cursor past the last item; this puts it back on a row.
    QueryNFI.First();
    const QList<int> criados = CadastrarTributacaoEntrada(QueryNF[u"nfempparcod"].AsInteger(), QueryNF[u"nfparcod"].AsInteger(),
                                                          QueryNF[u"nfopnfcod"].AsInteger(), itens);
    // One line is written per rule created, so the product itself is not needed and the cast only
    // silences the unused-variable warning.
    for (int produto : criados) {
        static_cast<void>(produto);
        AdicionarLinhaRelatorio(QStringLiteral("** Tributação cadastrada com sucesso **"));
    }
}

// ---- the report of the "Validar entrada" tab ------------------------------------------------------------------------

void TFormNF::AdicionarLinhaRelatorio(const QString& Linha)
{
    // The edit is not checked for null: the report relies on the declaration containing a Memo
    // with this name. An empty string adds a blank line.
    Componentes.Controle<QPlainTextEdit>(QStringLiteral("RichEdit1"))->appendPlainText(Linha);
}

void TFormNF::LimparRelatorio()
{
    Componentes.Controle<QPlainTextEdit>(QStringLiteral("RichEdit1"))->clear();
}

void TFormNF::MostrarRelatorio()
{
    MostrarAbaDe(Componentes.Controle<QWidget>(QStringLiteral("TabSheet5")));
}

// Accepts a page or any control inside one. The direct comparison is needed because isAncestorOf
// is false for the widget itself. If no tab contains the control, the current tab stays.
void TFormNF::MostrarAbaDe(QWidget* Controle)
{
    // A page sits in its tab's scroll area.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i) == Controle || PageControl1->widget(i)->isAncestorOf(Controle))
            PageControl1->setCurrentIndex(i);
}

QStringList TFormNF::Relatorio() const
{
    auto* r = const_cast<TConstrutorTela&>(Componentes).Controle<QPlainTextEdit>(QStringLiteral("RichEdit1"));
    // An empty report gives a list with one empty string, not an empty list, so testing the list
    // with isEmpty doesn't tell whether there are messages.
    return r->toPlainText().split(QLatin1Char('\n'));
}

} // namespace tavoren
