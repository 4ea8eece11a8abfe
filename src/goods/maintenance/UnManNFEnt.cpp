/*
 * Lets a user find one stored entry invoice, correct its header, lines and NF-e row, and save them
 * together. Loading an invoice code into QueryNF sets off QueryNFAfterScroll, which fills the
 * unbound controls, notes the row's version and reopens the two detail queries for the same code.
 * Header state drives the rest: DsNFStateChange unlocks the grid, the memo and the save button
 * only while QueryNF is in edit. Saving runs in a fixed order: the open line is posted, then the
 * header, whose BeforePost holds the checks, and only then does gravar send the cached changes to
 * the database and reload the invoice.
 */
#include "UnManNFEnt.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCodigosGrade.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "goods/services/UnChaveEntrada.h"
#include "invoicing/outgoing/UnManutencaoNota.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <stdexcept>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// How the header's totals and the lines' sums are compared and shown: "#,##0.00".
QString Texto2(double v) { return FormatFloat(u"#,##0.00"_s, v); }

// The header's totals against the lines' sums, in the order they are checked, with the label the refusal names.
struct TTotalConferido {
    // Column of the nf header, then the nfi column summed against it. Both are UTF-16 because they
    // index the data sets directly; the label is narrow UTF-8 and goes through fromUtf8.
    const char16_t* cabecalho;
    const char16_t* item;
    const char* rotulo;
};
// The checks stop at the first pair that differs, so this order decides which refusal the user
// sees when several totals are wrong.
const TTotalConferido kTotais[] = {
    {u"nfvlpro", u"nfivl", "Valor Produtos"},       {u"nfbcicms", u"nfibcicms", "Base ICMS"},
    {u"nfvlicms", u"nfivlicms", "Valor ICMS"},      {u"nfbcicmsst", u"nfibcicmsst", "Base ICMS ST"},
    {u"nfvlicmsst", u"nfivlicmsst", "Valor ICMS ST"}, {u"nfvlfrete", u"nfivlfrete", "Frete"},
    {u"nfvlseguro", u"nfivlseguro", "Seguro"},      {u"nfvldesc", u"nfivldesc", "Desconto"},
    {u"nfvlipi", u"nfivlipi", "Valor IPI"},         {u"nfvlisento", u"nfivlisento", "Isento"}};

// The sums the "Totais Itens" group shows, in the order of its statement's columns.
const char* const kSomas[] = {"EditSomaBCICMS", "EditSomaICMS", "EditSomaBCST", "EditSomaST", "EditSomaPro",
                              "EditSomaIPI"};

// The left join on est keeps a line whose product has no stock row for the invoice's company; its
// estaprovcredicms is then null. The columns from pro and est are for display, since UsNFI writes
// to nfi alone.
const char* const kItens =
    "select nfi.*, prodes, proref, estaprovcredicms from nfi join pro on procod = nfiprocod left join est on "
    "estprocod = nfiprocod and estempparcod = nfinfempparcod where nfinfcod = :0 order by nfiseq, nfiprocod";

} // namespace

TFormManNFEnt::TFormManNFEnt(QWidget* parent)
    : TFormBase(parent),
      UsNF(TUpdateSQL::Table(u"nf"_s, {u"nfcod"_s}, true)),
      UsNFI(TUpdateSQL::Table(u"nfi"_s, {u"nfinfcod"_s, u"nfiprocod"_s, u"nfiuvecod"_s}, true)),
      UsNFe(TUpdateSQL::Table(u"nfe"_s, {u"nfenfcod"_s}, true)),
      QueryNF("select *\nfrom nf\nwhere nfcod = :0", {}, &UsNF), QueryNFI(QString::fromLatin1(kItens), {}, &UsNFI),
      QueryNFe("Select *\nfrom nfe\nWhere nfenfcod = :0", {}, &UsNFe), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false),
      DsNFe(&QueryNFe, false)
{
    setObjectName(u"FormManNFEnt"_s);
    QueryNF.SetFieldDefs(DeclaracaoFormManNFEnt().Campos(u"nf"_s));
    QueryNFI.SetFieldDefs(CamposItensManNFEnt());
    QueryNFe.SetFieldDefs(DeclaracaoFormManNFEnt().Campos(u"nfe"_s));
    for (auto [q, nome] : {std::pair{&QueryNF, "QueryNF"}, {&QueryNFI, "QueryNFI"}, {&QueryNFe, "QueryNFe"}}) {
        q->Name = QString::fromLatin1(nome);
        // With cached updates a Post stays in memory, and the database is written only by the
        // ApplyUpdates calls in gravar. This is what lets the checks refuse, or a save fail,
        // without leaving half an invoice stored.
        q->SetCachedUpdates(true);
    }

    QueryNF.AfterScroll = [this](TDataSet&) { QueryNFAfterScroll(); };
    // The NF-e row follows the header into edit; an invoice without one gets it, for a key typed.
    LigarManutencaoNota(QueryNF, QueryNFI, QueryNFe, [this] { QueryNFAfterScroll(); });
    QueryNF.BeforePost = [this](TDataSet& d) { QueryNFBeforePost(d); };
    // Fills the displayed PIS and COFINS values, by rate when there is a base and by quantity
    // otherwise. A base of 200.00 at 1.65 gives 200 * 1.65 / 100 = 3.30; a base of 0 with quantity
    // 10 and a unit value of 0.25 gives 2.50.
    QueryNFI.OnCalcFields = [](TDataSet& d) {
        for (auto [calc, bc, aliq, qt, pauta] :
             {std::tuple{u"vlpis", u"nfibcpis", u"nfialiqpis", u"nfibcqtpis", u"nfivlpautapis"},
              {u"vlcofins", u"nfibccofins", u"nfialiqcofins", u"nfibcqtcofins", u"nfivlpautacofins"}})
            d[calc].SetAsFloat(d[bc].AsFloat() > 0 ? d[bc].AsFloat() * d[aliq].AsFloat() / 100
                                                   : d[qt].AsFloat() * d[pauta].AsFloat());
    };
    QueryNFI.AfterPost = [this](TDataSet&) { mostrarSomas(); };
    // Only a capital S or N passes: a blank or a lower-case letter is refused too. Abort follows
    // the message so that the value is rejected without a second message being shown.
    QueryNFI[u"nfiaprovcredicms"].OnValidate = [](TField& f) {
        const QString v = f.AsString().trimmed();
        if (v == u"S"_s || v == u"N"_s)
            return;
        MostrarMensagem(u"Valor inválido para o campo. Informe \"S\" ou \"N\"!"_s, tmAdvertencia);
        Abort();
    };

    // The controls come from the declaration here, so everything below that touches the grid, the
    // toolbar or the memo has to stay after this call.
    Componentes.Construir(AreaCliente(), DeclaracaoFormManNFEnt(), {{"nf", &DsNF}, {"nfi", &DsNFI}, {"nfe", &DsNFe}});
    setWindowTitle(u"Manutenção de Notas de Entrada"_s);
    connect(&DsNF, &TDataSource::stateChanged, this, [this] { DsNFStateChange(); });

    // The code columns of the lines: a changed code is checked when its column is left, space lists them.
    DBGridNFI->OnColEnter = [this](TDBGrid&) { m_codigos->EntrarColuna(); };
    DBGridNFI->OnColExit = [this](TDBGrid&) { DBGridNFIColExit(); };
    TEventosControle::De(DBGridNFI)->OnKeyPress = [this](QWidget*, QChar& Key) { DBGridNFIKeyPress(Key); };
    // The grid handlers above read m_codigos when they fire, not when they are assigned, so
    // creating it after them works as long as it happens before the grid is used.
    m_codigos = new TCodigosGrade(DBGridNFI);
    // The supplier and company are read from the header each time the lambda is called, so the
    // CFOP lookup follows the invoice shown and not the one present when the form was built.
    m_codigos->AdicionarColuna(u"nficfopcod"_s, Lookups::CFOPEntradaFornecedor, {}, [this] {
        return QVariantList{QueryNF[u"nfparcod"].AsInteger(), QueryNF[u"nfempparcod"].AsInteger()};
    });
    m_codigos->AdicionarColuna(u"nficstcod"_s, Lookups::CSTICMS, {});
    m_codigos->AdicionarColuna(u"nficstpiscofinscod"_s, Lookups::CSTPisCofinsEntrada, {});
    m_codigos->AdicionarColuna(u"nficstipicod"_s, Lookups::CSTIPIEntrada, {});
    // Columns the user may see but not type in. nfiprocod and nfiuvecod belong to the key UsNFI is
    // built with, while proref, prodes, estaprovcredicms, vlpis and vlcofins are joined or
    // calculated and have no nfi column to be saved to.
    static const QStringList leitura{u"nfiprocod"_s,   u"nfiuvecod"_s,   u"proref"_s,      u"prodes"_s,
                                     u"nfiqtde"_s,     u"nfiuvemult"_s,  u"nfivldesc"_s,   u"estaprovcredicms"_s,
                                     u"vlpis"_s,       u"vlcofins"_s,    u"nfivldesprat"_s, u"nfivlseguro"_s};
    for (int c = 0; c < DBGridNFI->ColumnCount(); ++c) {
        TColumn* coluna = DBGridNFI->Columns(c);
        coluna->SetReadOnly(leitura.contains(coluna->FieldName));
    }
    // The permission is read once, when the form is built; DsNFStateChange combines it with the
    // header's state each time it sets the edit button.
    m_alterar = ObterPermissoesTela().Alterar;
    // Code 0 stands for no invoice throughout this form, which tests nfcod > 0. Opening with it
    // leaves the query active, so its fields can be read before the first search.
    QueryNF.Open(0);
    DsNFStateChange();
}

TFormManNFEnt::~TFormManNFEnt() = default;

void TFormManNFEnt::FormShow()
{
    TFormBase::FormShow();
    if (PrepararTelaManutencao(this, QueryNF))
        DsNFStateChange();
}

void TFormManNFEnt::FormClose(TCloseAction& Action)
{
    // A false result vetoes the close: caNone keeps the window open and the base class's closing
    // is skipped. The exit button also comes through here, as it only calls close().
    if (!FecharTelaManutencao(this, QueryNF, QueryNFI, QueryNFe)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

void TFormManNFEnt::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&QueryNF, Key, Shift, this, nullptr);
    // A key set to 0 has already been consumed by the call above, and passing it on would handle
    // it twice.
    if (Key != 0)
        TFormBase::FormKeyDown(Key, Shift);
}

// ---- state --------------------------------------------------------------------------------------------------------

void TFormManNFEnt::DsNFStateChange()
{
    // tbAlterar stands for the whole set of controls: while it is null the others are taken as not
    // built yet, and the lines below would dereference null pointers.
    if (!tbAlterar)
        return;
    const bool editando = QueryNF.Active() && QueryNF.IsEditing();
    // An active query is not enough to allow editing, because the form also opens with code 0 and
    // no row.
    const bool comNota = QueryNF.Active() && !QueryNF.IsEmpty() && QueryNF[u"nfcod"].AsInteger() > 0;
    tbAlterar->setEnabled(!editando && comNota && m_alterar);
    tbGravar->setEnabled(editando);
    tbBuscar->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    cbModelo->setEnabled(editando);
    DBEditTranspCod->setReadOnly(!editando);
    if (auto* bbT = Componentes.Controle<QToolButton>(u"bbT"_s))
        bbT->setEnabled(editando);
    // Without this, typing in the grid could put a line in edit while the header is only being
    // browsed, and tbGravarClick does nothing unless the header is in edit.
    DsNFI.AutoEdit = editando;
    DBGridNFI->SetReadOnly(!editando);
    MemoObs->setReadOnly(!editando);
    MostrarEstadoStatus(*StatusBar1, QueryNF.State());
}

// ---- showing an invoice -------------------------------------------------------------------------------------------

void TFormManNFEnt::CarregarNota(int Nota)
{
    // The query is closed first so that Open reads the row again even when the code is the same.
    // gravar depends on this to show what was stored and to renew m_versao.
    QueryNF.Close();
    QueryNF.Open(Nota);
}

void TFormManNFEnt::QueryNFAfterScroll()
{
    if (!MemoObs)
        return;
    const bool tem = QueryNF.Active() && !QueryNF.IsEmpty() && QueryNF[u"nfcod"].AsInteger() > 0;
    const int nota = tem ? QueryNF[u"nfcod"].AsInteger() : 0;
    // The result is read by position: 0 to 4 go to the edits below, 6 is the observation and 7 the
    // row version. A column inserted in the middle shifts them, so a new one belongs at the end.
    // With no invoice the list is empty, and value(i) then yields blanks that clear the controls.
    const QVariantList parte =
        tem ? AbrirConsultaValor(u"select parcnpjcpf, pardes, parfan, coalesce(mundes, '') || '-' || "
                                 "coalesce(munufsigla, ''), (select opnfdes from opnf where opnfcod = nfopnfcod), "
                                 "(select t.parfan from par t where t.parcod = nftranspcod), nfobs, nf.xmin::text from nf "
                                 "left join par on parcod = nfparcod left join mun on muncod = parmuncod where nfcod = "
                                 ":0"_s,
                                 nota)
                  .toList()
            : QVariantList();
    for (auto [nome, i] : {std::pair{"EditCNPJ", 0}, {"EditParDes", 1}, {"EditFantasia", 2}, {"EditCidade", 3},
                           {"EditOpNFDes", 4}})
        if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)))
            e->setText(parte.value(i).toString().trimmed());
    MemoObs->setPlainText(parte.value(6).toString());
    // In PostgreSQL xmin identifies the transaction that wrote the current row version, so any
    // later update of this nf row changes it, whichever screen made it. gravar compares it with
    // this copy.
    m_versao = parte.value(7).toString();
    if (auto* e = Componentes.Controle<QLineEdit>(u"EditTipoFrete"_s)) {
        const QString f = tem ? QueryNF[u"nftipofrete"].AsString().trimmed() : QString();
        e->setText(f == u"C"_s ? u"CIF"_s : f == u"F"_s ? u"FOB"_s : QString());
    }
    // Index 0 is used for model 55 and index 1 for anything else, a blank model included. The
    // choice returns to nfmodelo in BeforePost, as the first two characters of the selected text.
    cbModelo->setCurrentIndex(tem && QueryNF[u"nfmodelo"].AsString().trimmed() != u"55"_s ? 1 : 0);
    reabrirDetalhes();
    mostrarSomas();
    // While the header is in edit the operation already loaded is kept. m_operacao decides whether
    // the NF-e key is checked in BeforePost and whether the exit date is compared with the
    // registration date in DBEdit7Exit.
    if (!QueryNF.IsEditing())
        CarregarOperacaoFiscal(tem ? QueryNF[u"nfopnfcod"].AsInteger() : 0, m_operacao);
    Componentes.PreencherDescricoes(&DsNF);
    DsNFStateChange();
}

void TFormManNFEnt::reabrirDetalhes()
{
    // With no invoice both details are opened for code 0 instead of being left closed, so the code
    // that visits lines or reads the key finds them active.
    const int nota = QueryNF.Active() && !QueryNF.IsEmpty() ? QueryNF[u"nfcod"].AsInteger() : 0;
    QueryNFI.Close();
    QueryNFI.Open(nota);
    QueryNFe.Close();
    QueryNFe.Open(nota);
}

// The lines' sums as the grid holds them (a line corrected and posted counts at once).
void TFormManNFEnt::mostrarSomas()
{
    double s[6] = {};
    if (QueryNFI.Active())
        QueryNFI.VisitarRegistros([&](bool) {
            const TDataSet& i = QueryNFI;
            int k = 0;
            // The position in this list is the index into s, and so into kSomas: nfivl is fifth
            // and lands in s[4], shown by EditSomaPro. Change both lists together.
            for (const char16_t* c : {u"nfibcicms", u"nfivlicms", u"nfibcicmsst", u"nfivlicmsst", u"nfivl", u"nfivlipi"})
                s[k++] += i[c].AsFloat();
        });
    for (int i = 0; i < int(std::size(kSomas)); ++i)
        if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(kSomas[i])))
            e->setText(Texto2(s[i]));
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormManNFEnt::tbBuscarClick()
{
    if (QueryNF.IsEditing())
        return;
    // The company's entry invoices not excluded, by code, the newest first.
    TConsultaBusca busca({{"nfcod", "nfcod"},
                          {"nfnum", "nfnum"},
                          {"nfserie", "nfserie"},
                          {"nfparcod", "nfparcod"},
                          {"pardes", "Razao"},
                          {"parfan", "Fantasia"},
                          {"nfcadhorario", "nfcadhorario"},
                          {"nfvl", "nfvl"},
                          {"cast(coalesce(mundes, '') || '-' || coalesce(munufsigla, '') as varchar(60))", "Cidade"}},
                         u"nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod and opnfnat = 'E' left join "
                         "mun on muncod = parmuncod"_s,
                         u"nfempparcod = :1 and coalesce(nfsta, '') <> 'EX'"_s, {Sessao().Empresa}, 0);
    // The coalesce in the filter above matters: in SQL a null nfsta compared with 'EX' is neither
    // true nor false, and invoices without a status would drop out of the search.
    busca.BuscarPor(0, TOrdemBusca::obDescendente);
    try {
        MostrarPesquisaDataSource(busca, &DsNF, nullptr, true);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormManNFEnt::tbAlterarClick()
{
    if (QueryNF.IsEditing() || !QueryNF.Active() || QueryNF.IsEmpty() || QueryNF[u"nfcod"].AsInteger() <= 0)
        return;
    // Only the header is put in edit here. Its state change reaches DsNFStateChange, which opens
    // the grid and the memo to typing.
    QueryNF.Edit();
}

void TFormManNFEnt::tbSairClick() { close(); }

// ---- the checks -----------------------------------------------------------------------------------------------------

void TFormManNFEnt::QueryNFBeforePost(TDataSet& d)
{
    // From here on a throw or an Abort stops QueryNF.Post, so tbGravarClick never reaches gravar.
    // The exceptions carry the field at fault along with the text.
    if (d[u"nfopnfcod"].AsInteger() <= 0)
        throw TExcecaoDataSet(u"Informe a operação da nota fiscal."_s, &d[u"nfopnfcod"], true);
    // Set before the key check, which depends on the model: choosing another model in the combo is
    // enough to skip that check.
    d[u"nfmodelo"].SetAsString(cbModelo->currentText().left(2));

    // The supplier's key of an accounting note of model 55: its digits, check digit, number and series.
    QString chave = QueryNFe.Active() && !QueryNFe.IsEmpty() ? QueryNFe[u"nfechave"].AsString().trimmed() : QString();
    // An empty key is accepted, as is any key when the operation's status is G or the model is not
    // 55.
    if (m_operacao.Status != u"G"_s && d[u"nfmodelo"].AsString() == u"55"_s && !chave.isEmpty()) {
        // The length is tested on the text as typed, before separators are removed. A 44-digit key
        // typed in groups of four has 10 spaces, so its 54 characters pass and are reduced to 44
        // digits below.
        if (chave.size() > 55)
            throw TExcecaoDataSet(u"Informe a chave da nota fiscal."_s, &QueryNFe[u"nfechave"], true);
        chave = ExtrairDigitos(chave).trimmed();
        QueryNFe[u"nfechave"].SetAsString(chave);
        const QString recusa = RecusaChaveNotaEntrada(chave, d[u"nfnum"].AsInteger(), d[u"nfserie"].AsString());
        if (!recusa.isEmpty())
            throw TExcecaoDataSet(recusa, &QueryNFe[u"nfechave"], true);
    }

    // The server's clock is used, not the workstation's, and the same instant serves the date
    // checks, the NF-e row and the change stamp.
    const QDateTime agora = ObterDataHoraServidor();
    const QDate emissao = d[u"nfdtemi"].AsDate(), saida = d[u"nfdtsai"].AsDate();
    if (saida < emissao)
        throw TExcecaoDataSet(u"Data de emissão não pode ser posterior à data de saída."_s, &d[u"nfdtemi"], true);
    if (emissao > agora.date())
        throw TExcecaoDataSet(u"Data de emissão não pode ser posterior à data atual."_s, &d[u"nfdtemi"], true);
    if (saida > agora.date())
        throw TExcecaoDataSet(u"A data de saída não pode ser posterior à data atual."_s, &d[u"nfdtsai"], true);
    // Up to 7 days pass silently, 8 to 10 bring the first question and 11 or more the second.
    // Issued on the 1st, an exit on the 9th is 8 days and asks the first; an exit on the 12th is
    // 11 days and asks the second. The first stops on mrNo, while the second goes on only with
    // mrYes.
    const qint64 dias = emissao.daysTo(saida);
    if (dias > 7 && dias < 11
        && MostrarMensagem(u"A data de saída pode estar errada. Ela supera em 7(sete) dias a data de emissão. Deseja "
                           "continuar?"_s,
                           tmConfirmacao)
               == mrNo)
        Abort();
    if (dias >= 11
        && MostrarMensagem(u"A data de saída não pode exceder em mais de 10(dez) dias a data de emissão! Deseja lançar "
                           "mesmo assim?"_s,
                           tmConfirmacao)
               != mrYes)
        Abort();

    // The products and the total from the lines, then every tax total of the header against their sum.
    QHash<QString, double> somas;
    double total = 0;
    QueryNFI.VisitarRegistros([&](bool) {
        const TDataSet& i = QueryNFI;
        for (const TTotalConferido& t : kTotais)
            somas[QString::fromUtf16(t.item)] += i[t.item].AsFloat();
        // ICMS itself is not added, only ICMS ST. A line with products 100, freight 10, ST 5, IPI
        // 8, other expenses 2 and discount 5 contributes 120.
        total += i[u"nfivl"].AsFloat() + i[u"nfivlfrete"].AsFloat() + i[u"nfivlseguro"].AsFloat()
                 + i[u"nfivlicmsst"].AsFloat() + i[u"nfivlipi"].AsFloat() + i[u"nfivloutrasdesp"].AsFloat()
                 - i[u"nfivldesc"].AsFloat();
    });
    // The header's product value and grand total are overwritten from the lines before the
    // comparison, so a correction to a line's value carries into them without retyping. The
    // remaining totals must already agree.
    d[u"nfvlpro"].SetAsFloat(somas.value(u"nfivl"_s));
    d[u"nfvl"].SetAsFloat(total);
    for (const TTotalConferido& t : kTotais) {
        // Comparing the formatted texts hides binary rounding noise: a sum of 0.1 and 0.2 is not
        // exactly 0.3 as a double, yet both read as 0.30. A difference that shows at two decimals
        // still refuses.
        const QString cabecalho = Texto2(d[t.cabecalho].AsFloat());
        const QString itens = Texto2(somas.value(QString::fromUtf16(t.item)));
        if (cabecalho != itens)
            throw TExcecaoDataSet(u"Campo :"_s + QString::fromUtf8(t.rotulo)
                                      + u". Valor do cabeçalho difere do somatório dos ítens.\r\nVl. Cab. :"_s + cabecalho
                                      + u"\r\nVl. Itens:"_s + itens + u"\r\n"_s,
                                  &d[t.cabecalho], true);
    }

    // Placed after the totals so that a refused invoice does not get as far as the NF-e row.
    PostarNFeManutencao(QueryNFe, agora);
    d[u"nfaltusuparcod"].SetAsInteger(Sessao().Usuario);
    d[u"nfalthorario"].SetAsDateTime(agora);
    // Comes last so that it sees the model, the totals and the change stamp filled in above.
    ValidarCamposObrigatorios(d);
}

// Leaving "Dt.Saída": a date out of order only warns and keeps the focus there.
void TFormManNFEnt::DBEdit7Exit()
{
    if (!QueryNF.Active() || !QueryNF.IsEditing())
        return;
    // Moves the text still in the edit into the record; otherwise the dates read below would be
    // the previous ones. Text that cannot be converted ends the check quietly.
    try {
        QueryNF.UpdateRecord();
    } catch (const std::exception&) {
        return;
    }
    const QDate emissao = QueryNF[u"nfdtemi"].AsDate(), saida = QueryNF[u"nfdtsai"].AsDate();
    if (QueryNF[u"nfdtemi"].IsNull() || QueryNF[u"nfdtsai"].IsNull())
        return;
    QString aviso;
    // The upper limit here is the invoice's registration date, while BeforePost compares with the
    // server's current date. Type EF is exempt from this one only.
    if (saida < emissao)
        aviso = u"A data de saída não pode ser anterior à data de emissão."_s;
    else if (saida > QueryNF[u"nfcadhorario"].AsDateTime().date() && m_operacao.Tipo.trimmed() != u"EF"_s)
        aviso = u"A data de saída não pode ser posterior à data de cadastro."_s;
    if (aviso.isEmpty())
        return;
    MostrarMensagem(aviso, tmAdvertencia);
    DBEditDtSai->setFocus();
}

// Leaving the discount: "Outros" empty becomes the products less the ICMS base and the discount (never below 0).
void TFormManNFEnt::DBEdit20Exit()
{
    if (!QueryNF.Active() || !QueryNF.IsEditing() || !QueryNF[u"nfvloutros"].IsNull())
        return;
    // Products 1000, ICMS base 800 and discount 50 give 150; with a base of 1000 the result is -50
    // and 0 is stored. A value already present, even 0, is not null and is left as it is.
    const double outros =
        QueryNF[u"nfvlpro"].AsFloat() - QueryNF[u"nfbcicms"].AsFloat() - QueryNF[u"nfvldesc"].AsFloat();
    QueryNF[u"nfvloutros"].SetAsFloat(outros < 0 ? 0 : outros);
}

// ---- the lines' codes -----------------------------------------------------------------------------------------------

void TFormManNFEnt::DBGridNFIColExit()
{
    // A code that was not changed is not checked again, so moving across the columns of an old
    // invoice does not challenge what it already holds.
    TField* campo = DBGridNFI->SelectedField();
    if (!campo || !QueryNF.IsEditing() || !m_codigos->CelulaAlterada())
        return;
    m_codigos->ValidarCodigo(*campo);
}

void TFormManNFEnt::DBGridNFIKeyPress(QChar& Key)
{
    // Outside edit the space is dropped here so that it does not bring up the code list; other
    // keys still go on to the grid's code handler.
    if (Key == u' ' && !QueryNF.IsEditing())
        return;
    m_codigos->TeclarGrade(Key);
}

// ---- saving ---------------------------------------------------------------------------------------------------------

void TFormManNFEnt::tbGravarClick()
{
    if (!QueryNF.Active() || !QueryNF.IsEditing())
        return;
    try {
        // Saving can be asked for while a control still has the focus, before leaving it has
        // triggered any check, so the focused control is handed over explicitly.
        Componentes.ValidarCodigoExistente(focusWidget());
        // The line must be posted before the header: the header's BeforePost adds up the lines,
        // and the values just typed have to be part of those sums.
        if (QueryNFI.IsEditing())
            QueryNFI.Post();
        QueryNF.Post();
    } catch (const TExcecaoDataSet& e) {
        // The specific handlers stay ahead of the general one. EAbort gets no message because
        // whoever raised it has already spoken to the user, as with a No to the date questions.
        MostrarExcecaoDataSet(e, nullptr);
        return;
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    gravar();
}

// The posted changes and the observation written in one transaction, the invoice's row locked first: a change another
// user saved since this one was loaded refuses the save (nothing written, the invoice shown as stored). Any other
// failure rolls back and leaves the changes pending on the screen, in edit again.
void TFormManNFEnt::gravar()
{
    const int nota = QueryNF[u"nfcod"].AsInteger();
    bool alterada = false;
    try {
        // Declared inside the try so that unwinding destroys it before the catch block runs and
        // shows its message.
        TAguarde aguarde(2);
        TControleTransacao::Executar(dbkuo(), this, [&] {
            const QString versao =
                AbrirConsultaValor(u"select xmin::text from nf where nfcod = :0 for update"_s, nota).toString();
            if (versao != m_versao) {
                // Marks this refusal before throwing, because the catch below receives it as an
                // ordinary std::exception and must tell it from a database failure.
                alterada = true;
                throw std::runtime_error("Esta nota fiscal foi alterada por outro usuário depois de aberta nesta tela. "
                                         "As alterações não foram gravadas: confira a nota e altere-a novamente.");
            }
            QueryNF.ApplyUpdates();
            QueryNFI.ApplyUpdates();
            QueryNFe.ApplyUpdates();
            // The memo is not bound to QueryNF, so its text needs its own statement. It runs after
            // the header's update and writes the text even when it has not changed.
            ExecutarComando(u"update nf set nfobs=:0 where nfcod=:1"_s, QVariantList{MemoObs->toPlainText(), nota});
        });
    } catch (const std::exception& e) {
        if (alterada) {
            // The cached changes were made against a row that is no longer current, so they are
            // thrown away before the stored invoice is loaded.
            for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFe})
                q->CancelUpdates();
            CarregarNota(nota);
        } else {
            // The header was already posted in memory, which ended its edit state. Editing again
            // re-enables the save button, so the user can correct the cause and retry.
            QueryNF.Edit();
        }
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // The caches are cleared only after Executar has returned. Doing it inside the transaction
    // would lose the pending changes if the commit itself failed.
    for (TQuery* q : {&QueryNF, &QueryNFI, &QueryNFe})
        q->CommitUpdates();
    // The save has changed the row's xmin, so the reload is needed to refresh m_versao; with the
    // old value the next save from this screen would be refused as another user's change.
    CarregarNota(nota);
}

void InstalarTelasManutencaoEntrada()
{
    // Registers a factory under the class name, so each call to it builds a new form and hands the
    // pointer to its caller.
    RegistrarClasseTela(u"TFormManNFEnt"_s, [] { return new TFormManNFEnt; });
}

} // namespace tavoren
