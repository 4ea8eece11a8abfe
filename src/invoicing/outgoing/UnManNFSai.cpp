/*
 * Runs the screen that corrects an outgoing invoice already on record: the clerk finds one, puts
 * it in edit, changes it and saves. Scrolling to an invoice loads its lines, NF-e row, other
 * documents, sums and operation into datasets and members that the later checks rely on. Edits are
 * posted to cached datasets first; tbGravarClick posts an open line before the header, whose
 * before-post handler checks numbering, dates and totals against the lines. Only after that does
 * gravar write everything in one transaction. The header's editing state decides what the toolbar,
 * the fields and the grid accept.
 */
#include "UnManNFSai.h"
#include "UnManutencaoNota.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCodigosGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "invoicing/cancellation/UnGuardasNotaFiscal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

qint64 centavos(double v) { return qRound64(ArredondarValor(v, 2) * 100); }

// Plain text with '.' before the decimals and no thousands mark, unlike textoValor: 1234.5 gives
// "1234.50".
QString dinheiro(double v) { return QString::number(ArredondarValor(v, 2), 'f', 2); }

// "1.234,50" for the messages of the totals.
QString textoValor(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(ArredondarValor(v, 2), 'f', 2); }

// The item sums the screen shows, in the order of the statement's columns.
const char* const kSomas[] = {"EditBCICMS", "EditVlICMS", "EditBCST",    "EditVlST",     "", "EditSeguro",
                              "EditOutrasDesp", "EditIPI", "EditDesc", "EditIsento", "EditOutros"};

} // namespace

// Each line gets its share of the freight by value, rounded to the cent, and the last line takes
// what remains, so the shares add up to the freight. Freight 10 over three lines of 100 with a
// total of 300 gives 3.33, 3.33 and 3.34. The result has one entry per line, in the order
// received.
QList<double> RatearFreteItens(double Frete, double TotalProdutos, const QList<double>& ValoresItens)
{
    QList<double> r;
    if (ValoresItens.isEmpty())
        return r;
    // A zero product total would mean dividing by zero, so every line gets zero freight.
    if (TotalProdutos == 0) {
        for (int i = 0; i < ValoresItens.size(); ++i)
            r << 0.0;
        return r;
    }
    const qint64 total = centavos(Frete);
    qint64 dados = 0;
    for (int i = 0; i < ValoresItens.size(); ++i) {
        // The remainder also absorbs any difference between TotalProdutos and the real sum of the
        // lines, so the last share need not be proportional to its value.
        const qint64 c = i + 1 < ValoresItens.size() ? centavos(ValoresItens[i] / TotalProdutos * Frete) : total - dados;
        dados += c;
        r << double(c) / 100;
    }
    return r;
}

TFormManNFSai::TFormManNFSai(QWidget* parent)
    : TFormBase(parent),
      UsNF(TUpdateSQL::Table(u"nf"_s, {u"nfcod"_s}, true)),
      UsNFI(TUpdateSQL::Table(u"nfi"_s, {u"nfinfcod"_s, u"nfiprocod"_s, u"nfiuvecod"_s}, true)),
      UsNFe(TUpdateSQL::Table(u"nfe"_s, {u"nfenfcod"_s}, true)),
      QueryNF("select *\nfrom nf\nwhere nfcod = :0", {}, &UsNF),
      QueryNFI("select  *\nfrom nfi\nwhere nfinfcod=:0\norder by nfiseq, nfiprocod", {}, &UsNFI),
      QueryNFe("Select *\nfrom nfe\nWhere nfenfcod = :0", {}, &UsNFe),
      QueryNFOD("select *\nfrom nfod\nwhere (nfodnfnum = :0) and (nfodnfserie = :1) and (nfodnfparcod =:2) and "
                "(nfodnfempparcod = :3)"),
      DsNF(&QueryNF, false), DsNFI(&QueryNFI, false), DsNFe(&QueryNFe, false), DsNFOD(&QueryNFOD, false)
{
    DefinirAjudaBotao(this, 54);
    QueryNF.SetFieldDefs(DeclaracaoFormManNFSai().Campos(u"nf"_s));
    QueryNFI.SetFieldDefs(CamposItensManNFSai());
    QueryNFe.SetFieldDefs(DeclaracaoFormManNFSai().Campos(u"nfe"_s));
    QueryNFOD.SetFieldDefs({TFieldDef("nfodvc"), TFieldDef("nfodopnfcod"),
                            TFieldDef("FornDes").Calculated(TFieldType::ftString, 80),
                            TFieldDef("OpNFDes").Calculated(TFieldType::ftString, 80),
                            TFieldDef("TCDes").Calculated(TFieldType::ftString, 80)});
    for (auto [q, nome] : {std::pair{&QueryNF, "QueryNF"}, {&QueryNFI, "QueryNFI"}, {&QueryNFe, "QueryNFe"},
                           {&QueryNFOD, "QueryNFOD"}})
        q->Name = QString::fromLatin1(nome);
    // With cached updates, a Post on these three stays in memory until gravar applies it.
    // QueryNFOD is only read here, so it is left out.
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFe})
        q->SetCachedUpdates(true);

    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    LigarManutencaoNota(QueryNF, QueryNFI, QueryNFe, [this] { QueryNFAfterScroll(); });
    QueryNF.BeforePost = [this](TDataSet& d) { QueryNFBeforePost(d); };
    QueryNFI.OnCalcFields = [this](TDataSet& d) { QueryNFICalcFields(d); };
    // A new rate recalculates the line's ICMS at once from its base: base 150 at 18 gives 27.00.
    QueryNFI[u"nfialiqicms"].OnChange = [this](TField&) {
        QueryNFI[u"nfivlicms"].SetAsFloat(
            ArredondarValor(QueryNFI[u"nfibcicms"].AsFloat() * QueryNFI[u"nfialiqicms"].AsFloat() / 100, 2));
    };

    Componentes.Construir(AreaCliente(), DeclaracaoFormManNFSai(), {{"nf", &DsNF}, {"nfi", &DsNFI}, {"nfe", &DsNFe}});
    setWindowTitle(u"Manutenção de Notas de Saída"_s);
    bbTransp = Componentes.Controle<QToolButton>(u"bbTransp"_s);
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { DsNFStateChange(); });
    TEventosControle::De(DBEditVl)->OnKeyPress = [this](QWidget*, QChar& Key) {
        FiltrarTeclaDecimal(Key, DBEditVl->text(), false, false);
    };

    // The code columns of the lines: a changed code is checked when its column is left, space lists them.
    DBGridNFI->OnColEnter = [this](TDBGrid&) { m_codigos->EntrarColuna(); };
    DBGridNFI->OnColExit = [this](TDBGrid&) { DBGridNFIColExit(); };
    TEventosControle::De(DBGridNFI)->OnKeyPress = [this](QWidget*, QChar& Key) { DBGridNFIKeyPress(Key); };
    m_codigos = new TCodigosGrade(DBGridNFI);
    m_codigos->AdicionarColuna(u"nficstcod"_s, Lookups::CSTICMS, {});
    m_codigos->AdicionarColuna(u"nficstpiscofinscod"_s, Lookups::CSTPisCofinsSaida, {});
    m_codigos->AdicionarColuna(u"nficstipicod"_s, Lookups::CSTIPISaida, {});
    // The origin is fetched through a function because m_origem changes with each invoice shown; a
    // value captured here would stay as it was when the screen was built.
    m_codigos->AdicionarColuna(u"nficfopcod"_s, Lookups::CFOPSaidaOrigem, {}, [this] { return QVariantList{m_origem}; });
    m_codigos->AdicionarColuna(u"nficbenef"_s, Lookups::BeneficioFiscal, {});
    // Product, quantity and value columns stay read-only even while the invoice is in edit. The
    // line values therefore remain the fixed side that the header's product total is checked
    // against.
    for (int c = 0; c < DBGridNFI->ColumnCount(); ++c) {
        static const QStringList leitura{u"nfiprocod"_s, u"nfipuvecod"_s, u"ProRef"_s,      u"ProDes"_s,
                                         u"nfiqtde"_s,   u"nfiuvemult"_s, u"nfivl"_s,       u"nfivlisento"_s,
                                         u"nfivloutros"_s, u"nfivlseguro"_s};
        TColumn* coluna = DBGridNFI->Columns(c);
        coluna->SetReadOnly(leitura.contains(coluna->FieldName));
    }

    m_alterar = ObterPermissoesTela().Alterar;
    PageControl1->setCurrentIndex(0);
    // Code 0 opens the screen with no invoice; the state and scroll handlers treat a code that is
    // not above zero as nothing to show.
    QueryNF.Open(0);
    DsNFStateChange();
}

TFormManNFSai::~TFormManNFSai() = default;

void TFormManNFSai::FormShow()
{
    TFormBase::FormShow();
    if (PrepararTelaManutencao(this, QueryNF))
        DsNFStateChange();
}

void TFormManNFSai::FormClose(TCloseAction& Action)
{
    // When the helper returns false the close is cancelled and the base class never hears of it,
    // so the form stays open with its data.
    if (!FecharTelaManutencao(this, QueryNF, QueryNFI, QueryNFe)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFormManNFSai::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The helper may consume the key by setting it to 0; the base class then must not handle it a
    // second time.
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, PageControl1);
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

QString TFormManNFSai::OrigemCFOP() const
{
    return m_origem;
}

// ---- state --------------------------------------------------------------------------------------------------------

void TFormManNFSai::DsNFStateChange()
{
    // Without the toolbar button there are no controls to switch yet.
    if (!tbAlterar)
        return;
    // Everything below follows from two facts: whether the header is in edit, and whether a real
    // invoice is loaded. Alterar also needs the user's permission, read once in the constructor.
    const bool editando = QueryNF.Active() && QueryNF.IsEditing();
    const bool comNota = QueryNF.Active() && !QueryNF.IsEmpty() && QueryNF[u"nfcod"].AsInteger() > 0;
    tbAlterar->setEnabled(!editando && comNota && m_alterar);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    cbModelo->setEnabled(editando);
    RadioGroupFrete->setEnabled(editando);
    DBEditTranspCod->setReadOnly(!editando);
    if (bbTransp)
        bbTransp->setEnabled(editando);
    // The lines can start an edit only while the header is being edited, so no line change can be
    // pending without a header save to carry it.
    DsNFI.AutoEdit = editando;
    DBGridNFI->SetReadOnly(!editando);
    // The number, series and key are typed only for an invoice its partner issued.
    const bool terceiro = editando && QueryNF[u"nftipoemissao"].AsString().trimmed() == u"T"_s;
    for (QLineEdit* e : {DBEditNFNum, DBEditNFSerie, DBEditChave}) {
        e->setEnabled(terceiro);
        e->setStyleSheet(QString());
    }
    DBEdit10->setStyleSheet(QString());
    MemoObs->setReadOnly(!editando);
    MostrarEstadoStatus(*StatusBar1, QueryNF.State());
}

// ---- showing an invoice -------------------------------------------------------------------------------------------

void TFormManNFSai::QueryNFAfterScroll()
{
    if (!MemoObs)
        return;
    // An open dataset may still hold no usable invoice, so the code is tested too. Without one,
    // every value below falls back to empty or zero instead of keeping the previous invoice's.
    const bool tem = QueryNF.Active() && !QueryNF.IsEmpty() && QueryNF[u"nfcod"].AsInteger() > 0;
    const int nota = tem ? QueryNF[u"nfcod"].AsInteger() : 0;
    // m_obs keeps the text as loaded; gravar compares the memo with it to know whether the
    // observation has to be written.
    if (!tem || QueryNF[u"nfnum"].IsNull())
        m_obs.clear();
    else
        m_obs = AbrirConsultaValor(u"select nfobs from nf where nfcod = :0 "_s, nota).toString();
    MemoObs->setPlainText(m_obs);
    // One row with three values: the partner's document, the partner's description and the
    // operation. The indexes in the loop below follow this column order, and a missing value shows
    // as empty.
    const QVariantList parte =
        tem ? AbrirConsultaValor(u"select (select parcnpjcpf from par where parcod=nfparcod) as cnpj,(select pardes "
                                 "from par where parcod=nfparcod) as pardes,(select Cast(opnfdes||' '||'-'||' '||"
                                 "Cast(opnfsta as varchar(2)) as varchar(254)) from opnf where opnfcod=nfopnfcod) as "
                                 "opnfdes from nf where nfcod = :0 "_s,
                                 nota)
                  .toList()
            : QVariantList();
    for (auto [nome, i] : {std::pair{"EditCNPJ", 0}, {"EditParDes", 1}, {"EditOpNFDes", 2}})
        if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)))
            e->setText(parte.value(i).toString().trimmed());
    mostrarSomas();
    // Index 0 stands for model 55 and index 1 for any other; with no invoice it goes back to 0.
    cbModelo->setCurrentIndex(tem && QueryNF[u"nfmodelo"].AsString().trimmed() != u"55"_s ? 1 : 0);
    // The number and series as read are the reference for telling a renumbered invoice, both in
    // QueryNFBeforePost and in tbGravarClick.
    m_numeroLido = tem ? QueryNF[u"nfnum"].AsInteger() : 0;
    m_serieLida = tem ? QueryNF[u"nfserie"].AsString().trimmed() : QString();
    m_origem = tem ? AbrirConsultaValor(u"select f_origem_cfop(:0, :1)"_s,
                                        QVariantList{QueryNF[u"nfparcod"].AsInteger(), QueryNF[u"nfempparcod"].AsInteger()})
                         .toString()
                   : QString();
    reabrirDetalhes();
    // While the header is in edit the operation already loaded is kept, and QueryNFBeforePost
    // decides by its type.
    if (!QueryNF.IsEditing())
        CarregarOperacaoFiscal(tem ? QueryNF[u"nfopnfcod"].AsInteger() : 0, m_operacao);
    Componentes.PreencherDescricoes(&DsNF);
    DsNFStateChange();
}

void TFormManNFSai::reabrirDetalhes()
{
    const bool tem = QueryNF.Active() && !QueryNF.IsEmpty();
    const int nota = tem ? QueryNF[u"nfcod"].AsInteger() : 0;
    // Each detail is closed first so that it is opened again with the current invoice's key. With
    // no invoice the code is 0.
    QueryNFI.Close();
    QueryNFI.Open(nota);
    QueryNFe.Close();
    QueryNFe.Open(nota);
    // The other documents are tied to the invoice by number, series, partner and company, not by
    // its code.
    QueryNFOD.Close();
    QueryNFOD.Open(tem ? QVariantList{QueryNF[u"nfnum"].Value(), QueryNF[u"nfserie"].Value(), QueryNF[u"nfparcod"].Value(),
                                      QueryNF[u"nfempparcod"].Value()}
                       : QVariantList{0, QString(), 0, 0});
}

void TFormManNFSai::mostrarSomas()
{
    const int nota = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
    // The sums come from the database, so line changes still pending in the cache do not show. The
    // column order matters: kSomas names the edits by position, and DBEdit10Exit reads ST,
    // insurance and IPI at 3, 5 and 7. Each amount is rounded before it is summed, so the result
    // is the sum of the cents of each line.
    m_somas =
        AbrirConsultaValor(u"select                                       sum(round(nfibcicms,2)),              "
                           "sum(round(nfivlicms,2)),              sum(round(nfibcicmsst,2)),            "
                           "sum(round(nfivlicmsst,2)),            sum(round(nfivlfrete,2)),             "
                           "sum(round(nfivlseguro,2)),            sum(round(nfivloutrasdesp,2)),        "
                           "sum(round(nfivlipi,2)),               sum(round(nfivldesc,2)),              "
                           "sum(round(nfivlisento,2)),            sum(round(nfivloutros,2))      from nfi where nfinfcod "
                           "= :0          "_s,
                           nota)
            .toList();
    // An invoice without lines gives null sums, which read as 0 and show "0.00".
    for (int i = 0; i < int(std::size(kSomas)); ++i)
        if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(kSomas[i])))
            e->setText(dinheiro(m_somas.value(i).toDouble()));
}

void TFormManNFSai::QueryNFICalcFields(TDataSet& d)
{
    m_produtos.Preencher(dbkuo(), d);
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormManNFSai::tbBuscarClick()
{
    if (QueryNF.IsEditing())
        return;
    // The company's invoices of an exit operation, by number, the latest first.
    TConsultaBusca busca({{"nfcod", "nfcod"},
                          {"nfnum", "nfnum"},
                          {"nfserie", "nfserie"},
                          {"nfparcod", "nfparcod"},
                          {"pardes", "Razao"},
                          {"nfcadhorario", "nfcadhorario"},
                          {"nfvl", "nfvl"}},
                         u"nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod and opnfnat = 'S'"_s,
                         u"nfempparcod = :1"_s, {Sessao().Empresa}, 1);
    busca.BuscarPor(1, TOrdemBusca::obDescendente);
    try {
        MostrarPesquisaDataSource(busca, &DsNF, nullptr, true);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormManNFSai::tbAlterarClick()
{
    if (QueryNF.IsEditing() || !QueryNF.Active() || QueryNF.IsEmpty() || QueryNF[u"nfcod"].AsInteger() <= 0)
        return;
    // A refusal here saves the clerk from typing in vain, but it does not hold until the save:
    // gravar asks again with the rows locked.
    if (!ValidarAlteracaoNota(QueryNF[u"nfcod"].AsInteger()))
        return;
    QueryNF.Edit();
    PageControl1->setCurrentIndex(0);
}

void TFormManNFSai::tbSairClick()
{
    close();
}

// ---- the checks -----------------------------------------------------------------------------------------------------

void TFormManNFSai::QueryNFBeforePost(TDataSet& d)
{
    if (d[u"nfopnfcod"].AsInteger() <= 0)
        throw TExcecaoDataSet(u"Informe a operação da nota fiscal."_s, &d[u"nfopnfcod"], true);
    // The search for a duplicate runs only when the number or series differs from what was read.
    // It leaves out the invoice's own code, so an invoice never clashes with itself.
    const bool renumerada = d[u"nfnum"].AsInteger() != m_numeroLido || d[u"nfserie"].AsString().trimmed() != m_serieLida;
    if (renumerada
        && ExisteRegistro(u"Select nfcod from nf where nfnum =:0       and nfserie = :1       and nfparcod = :2       "
                          "and nfcod <> :3"_s,
                          QVariantList{d[u"nfnum"].AsInteger(), d[u"nfserie"].AsString(), d[u"nfparcod"].AsInteger(),
                                       d[u"nfcod"].AsInteger()}))
        throw TExcecaoDataSet(u"Já existe uma outra nota com mesmo Parceiro, Número e Série"_s, &d[u"nfnum"], true);
    // Only the first two characters of the combo's text are stored as the model.
    d[u"nfmodelo"].SetAsString(cbModelo->currentText().left(2));

    // The server's clock is used, so a wrong date on the workstation cannot let a future invoice
    // through. The same instant later stamps the change.
    const QDateTime agora = ObterDataHoraServidor();
    const QDate emissao = d[u"nfdtemi"].AsDate(), saida = d[u"nfdtsai"].AsDate();
    if (saida < emissao)
        throw TExcecaoDataSet(u"Data de emissão não pode ser posterior à data de saída."_s, &d[u"nfdtemi"], true);
    if (emissao > agora.date())
        throw TExcecaoDataSet(u"Data de emissão não pode ser posterior à data atual."_s, &d[u"nfdtemi"], true);
    if (saida > agora.date())
        throw TExcecaoDataSet(u"A data de saída não pode ser posterior à data atual."_s, &d[u"nfdtsai"], true);
    // The checks above have already refused an exit before the emission, so the difference is zero
    // or more. Up to 3 days passes without a question. Emission on the 1st and exit on the 5th
    // gives 4 and asks, and only a No stops the post.
    const qint64 dias = emissao.daysTo(saida);
    if (dias > 3 && dias < 11
        && MostrarMensagem(u"A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja "
                           "continuar?"_s,
                           tmConfirmacao)
               == mrNo)
        Abort();
    // From 11 days on the question is stricter: any answer other than Yes stops the post. Emission
    // on the 1st and exit on the 12th gives 11.
    if (dias >= 11
        && MostrarMensagem(u"A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar "
                           "mesmo assim?"_s,
                           tmConfirmacao)
               != mrYes)
        Abort();

    // The header's totals against its lines.
    double produtos = 0, total = 0, naoRateadas = 0;
    // A line counts in the total with its value, freight, insurance, ST, IPI and other expenses,
    // less its discount: 100 + 10 + 0 + 0 + 5 + 0 - 3 makes 112. Expenses not apportioned are
    // summed apart and stay out of that total.
    QueryNFI.VisitarRegistros([&](bool) {
        const TDataSet& i = QueryNFI;
        produtos += i[u"nfivl"].AsFloat();
        total += i[u"nfivl"].AsFloat() + i[u"nfivlfrete"].AsFloat() + i[u"nfivlseguro"].AsFloat()
                 + i[u"nfivlicmsst"].AsFloat() + i[u"nfivlipi"].AsFloat() + i[u"nfivloutrasdesp"].AsFloat()
                 - i[u"nfivldesc"].AsFloat();
        naoRateadas += i[u"nfivldespnrat"].AsFloat();
    });
    // A difference in the product total always stops the post; unlike the invoice total below, no
    // setting lets the clerk accept it.
    if (centavos(d[u"nfvlpro"].AsFloat()) != centavos(produtos)) {
        MostrarMensagem(u"O Valor Total do produto não confere.\r\n- Valor lançado no cabeçalho : "_s
                            + textoValor(d[u"nfvlpro"].AsFloat()) + u"\r\n"_s + u"- Total lançado nos itens    : "_s
                            + textoValor(produtos),
                        tmAdvertencia);
        Abort();
    }
    if (centavos(d[u"nfvl"].AsFloat()) != centavos(total)) {
        const QString linhas = u"- Valor lançado no cabeçalho : "_s + textoValor(d[u"nfvl"].AsFloat()) + u"\r\n"_s
                               + u"- Valor Total lançado nos itens    : "_s + textoValor(total);
        // The setting turns the refusal into a question. Without it, a one-cent difference is
        // enough to stop the post.
        if (ConfSim(u"conf_nf_permite_lancar_valor_in"_s)) {
            if (MostrarMensagem(u"Os Valores total da nota não conferem. Deseja lançar mesmo assim?"_s + linhas,
                                tmConfirmacao)
                != mrYes)
                Abort();
        } else {
            MostrarMensagem(u"Os Valores total da nota não conferem."_s + linhas, tmAdvertencia);
            Abort();
        }
    }
    // The expenses of the lines against the invoice's other documents: "P" ones are not apportioned, "G" ones are.
    double documentosNaoRateados = 0, documentosRateados = 0;
    // Each document goes to one of two sums by the first letter of its operation's treatment; a
    // treatment with another letter counts in neither.
    for (QueryNFOD.First(); !QueryNFOD.Eof(); QueryNFOD.Next()) {
        const QString tratamento = TratamentoOperacaoNota(QueryNFOD[u"nfodopnfcod"].AsInteger()).trimmed();
        if (tratamento.startsWith(u'P'))
            documentosNaoRateados += QueryNFOD[u"nfodvc"].AsFloat();
        else if (tratamento.startsWith(u'G'))
            documentosRateados += QueryNFOD[u"nfodvc"].AsFloat();
    }
    if (centavos(naoRateadas) != centavos(documentosNaoRateados)) {
        MostrarMensagem(u"Erro no lançamento das despesas não rateadas."_s, tmAdvertencia);
        Abort();
    }
    // For apportioned expenses only the presence of lines is required; the amount is not compared
    // with them.
    if (documentosRateados > 0 && QueryNFI.IsEmpty()) {
        MostrarMensagem(u"É necessário itens para se lançar despesas rateadas!"_s, tmInformacao);
        Abort();
    }
    // For this operation type the value from rca replaces whatever the field held, on every post.
    if (m_operacao.Tipo.trimmed() == u"DC"_s)
        d[u"nfsupparcod"].SetValue(
            AbrirConsultaValor(u"select rcasupparcod from rca where rcaparcod = :0"_s, d[u"nfrcaparcod"].AsInteger()));
    d[u"nfaltusuparcod"].SetAsInteger(Sessao().Usuario);
    d[u"nfalthorario"].SetAsDateTime(agora);
    PostarNFeManutencao(QueryNFe, agora);
    // This runs last so that the fields filled in above already have their values when the
    // required ones are checked.
    ValidarCamposObrigatorios(d);
}

// ---- the header's freight -------------------------------------------------------------------------------------------

// The freight typed goes into the total and over the lines by their value; the lines' freight adds up to it.
void TFormManNFSai::DBEdit10Exit()
{
    if (!QueryNF.Active() || !QueryNF.IsEditing())
        return;
    // Brings what was typed in the edit into the record; the reads below would otherwise see the
    // previous freight.
    QueryNF.UpdateRecord();
    const double frete = QueryNF[u"nfvlfrete"].AsFloat();
    const double produtos = QueryNF[u"nfvlpro"].AsFloat();
    if (frete > 0) {
        // The ST, insurance and IPI of the lines as the screen shows them.
        const double somas = m_somas.value(3).toDouble() + m_somas.value(5).toDouble() + m_somas.value(7).toDouble();
        QueryNF[u"nfvl"].SetAsFloat(ArredondarValor(frete + produtos + somas, 2));
    }
    // The values are gathered in the dataset's order, and the loop below walks the lines in that
    // same order, so fretes[i] belongs to the i-th line.
    QList<double> valores;
    QueryNFI.VisitarRegistros([&](bool) { valores << QueryNFI[u"nfivl"].AsFloat(); });
    const QList<double> fretes = RatearFreteItens(frete, produtos, valores);
    // The grid is kept from following the cursor while every line is visited, and the clerk's row
    // is restored at the end.
    TControlesDesligados guarda(QueryNFI);
    const int linha = QueryNFI.RecNo();
    int i = 0;
    for (QueryNFI.First(); !QueryNFI.Eof() && i < fretes.size(); QueryNFI.Next(), ++i) {
        QueryNFI.Edit();
        QueryNFI[u"nfivlfrete"].SetAsFloat(fretes[i]);
        QueryNFI.Post();
    }
    if (linha > 0)
        QueryNFI.SetRecNo(linha);
}

// ---- the lines' codes -----------------------------------------------------------------------------------------------

void TFormManNFSai::DBGridNFIColExit()
{
    TField* campo = DBGridNFI->SelectedField();
    // Leaving a column without having changed its cell checks nothing, so an old code is not
    // questioned just by passing over it.
    if (!campo || !m_codigos->CelulaAlterada())
        return;
    const QString nome = campo->FieldName();
    // The benefit code is only searched; an IPI code is checked only when there is one.
    if (nome == u"nficbenef"_s || (nome == u"nficstipicod"_s && campo->AsString().trimmed().isEmpty()))
        return;
    m_codigos->ValidarCodigo(*campo);
}

void TFormManNFSai::DBGridNFIKeyPress(QChar& Key)
{
    // Space lists the codes for a choice, which makes sense only while the invoice can be changed;
    // other keys go through.
    if (Key == u' ' && !QueryNF.IsEditing())
        return;
    m_codigos->TeclarGrade(Key);
}

// ---- saving ---------------------------------------------------------------------------------------------------------

void TFormManNFSai::tbGravarClick()
{
    if (!QueryNF.Active() || !QueryNF.IsEditing())
        return;
    try {
        // The control that still has the focus has not been left, so its code is checked here
        // before anything is posted.
        Componentes.ValidarCodigoExistente(focusWidget());
        // The open line must be posted before the header, because the header's handler adds up the
        // lines and compares them with its totals.
        if (QueryNFI.IsEditing())
            QueryNFI.Post();
        const bool renumerada =
            QueryNF[u"nfnum"].AsInteger() != m_numeroLido || QueryNF[u"nfserie"].AsString().trimmed() != m_serieLida;
        // This runs QueryNFBeforePost. A refusal there lands in a catch below, so gravar is not
        // reached and nothing is written.
        QueryNF.Post();
        if (renumerada) {
            // The lines follow their header's number and series, and so does the NF-e row.
            TControlesDesligados guarda(QueryNFI);
            // These posts only add to the cached changes; they reach the database together with
            // the header in gravar.
            for (QueryNFI.First(); !QueryNFI.Eof(); QueryNFI.Next()) {
                QueryNFI.Edit();
                QueryNFI[u"nfinfnum"].SetValue(QueryNF[u"nfnum"].Value());
                QueryNFI[u"nfinfserie"].SetValue(QueryNF[u"nfserie"].Value());
                QueryNFI.Post();
            }
            if (!QueryNFe.IsEmpty()) {
                QueryNFe.Edit();
                QueryNFe[u"nfenfnum"].SetValue(QueryNF[u"nfnum"].Value());
                QueryNFe[u"nfenfserie"].SetValue(QueryNF[u"nfserie"].Value());
                QueryNFe.Post();
            }
        }
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    gravar();
}

// The posted changes written in one transaction, the invoice's rows locked first and its NF-e asked about again: an
// authorisation that came in since Alterar refuses the save and nothing is written. Any other failure rolls back and
// leaves the changes pending on the screen, in edit again, for the clerk to correct and save.
void TFormManNFSai::gravar()
{
    const int nota = QueryNF[u"nfcod"].AsInteger();
    // Declared outside the transaction so that the catch can tell a refusal, which fills it, from
    // any other failure, which leaves it empty.
    QString recusa;
    try {
        TAguarde aguarde(2);
        TControleTransacao::Executar(dbkuo(), this, [&] {
            TravarStatusNota(dbkuo(), nota);
            // Locks the NF-e row until the transaction ends, so its state cannot change between
            // the question on the next line and the commit.
            AbrirConsultaValor(u"select nfenfcod from nfe where nfenfcod = :0 for update"_s, nota);
            recusa = RecusaAlteracaoNota(nota);
            // Throwing is what makes the transaction roll back; the text becomes the message shown
            // to the clerk.
            if (!recusa.isEmpty())
                throw std::runtime_error(recusa.toStdString());
            QueryNF.ApplyUpdates();
            QueryNFI.ApplyUpdates();
            QueryNFe.ApplyUpdates();
            // The observation is written by its own call, outside the cached datasets, and only
            // when the memo differs from the text loaded.
            if (MemoObs->toPlainText() != m_obs)
                GravarObservacaoNota(dbkuo(), nota, MemoObs->toPlainText());
        });
    } catch (const std::exception& e) {
        if (!recusa.isEmpty()) {
            // After a refusal the pending changes can no longer be saved, so they are dropped and
            // the invoice is read again as it stands in the database.
            for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFe})
                q->CancelUpdates();
            QueryNF.Close();
            QueryNF.Open(nota);
        } else {
            // The header was already posted, so it goes back into edit. Saving again then runs all
            // the checks of QueryNFBeforePost once more.
            QueryNF.Edit();
        }
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The cached changes are cleared only once the transaction has gone through; clearing them
    // earlier would lose them if the commit failed.
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFe})
        q->CommitUpdates();
    // Reading the invoice again refreshes the details, the sums and the remembered number, series
    // and observation for the next edit.
    QueryNF.Close();
    QueryNF.Open(nota);
}

} // namespace tavoren
