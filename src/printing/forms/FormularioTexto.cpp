/*
 * Turns a declared table of fields and a selection of invoices into printer text, then records the
 * invoices as printed. ImprimirFormularioTexto drives the run: it refuses lists that cannot print
 * whole, groups the fields into lines once, and for each invoice opens the queries, builds the
 * item and message lines and lets PaginarNota decide where a new form starts. EscreverLinhas
 * evaluates the fields against one shared TNotaFormulario, so the query cursors and counters in it
 * must be right before each call. Marking comes last, after the output is closed, in a transaction
 * that reads each status again.
 */
#include "FormularioTexto.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <limits>
#include <map>

namespace tavoren {

namespace {

// Holds the replaceable clock in a function-local static, created on first use and empty until
// DefinirRelogioFormularios fills it. It is returned by reference so that the setter and
// HoraImpressao work on the same object.
std::function<QDateTime()>& Relogio()
{
    static std::function<QDateTime()> r;
    return r;
}

QDateTime HoraImpressao()
{
    // The first call fetches the stored function and tests whether it is set; the second pair of
    // parentheses runs it.
    return Relogio() ? Relogio()() : ObterDataHoraServidor();
}

// The fields of one block grouped into the lines they make, in declaration order.
using TLinhaCampos = std::vector<const TCampoFormulario*>;
// The result points into Campos instead of copying its rows, so the declaration must stay alive
// and unchanged for as long as the lines are used.
std::vector<TLinhaCampos> LinhasDoBloco(const std::vector<TCampoFormulario>& Campos, TBlocoFormulario Bloco)
{
    std::vector<TLinhaCampos> linhas;
    const TCampoFormulario* anterior = nullptr;
    for (const TCampoFormulario& c : Campos) {
        if (c.Bloco != Bloco)
            continue;
        // Targets 5, 5, kMesmaLinha, 7 make two lines: the second 5 and the kMesmaLinha field join
        // the first, and 7 opens another. The comparison is with the field just before, so a 5
        // straight after a kMesmaLinha field opens a new line, because that neighbour's own target
        // is -1. Rows with Linhas neither join a line nor let a later field join them.
        const bool junta = anterior && !anterior->Linhas && !c.Linhas
                           && (c.Linha == kMesmaLinha || (c.Linha > 0 && c.Linha == anterior->Linha));
        if (!junta)
            linhas.emplace_back();
        linhas.back().push_back(&c);
        anterior = &c;
    }
    return linhas;
}

// Program text as the printer's bytes, its control characters (ESC and the byte after it, SO ...) kept as they are;
// its accents folded, or kept in Windows-1252.
QByteArray BytesLinha(const QString& Texto, bool Acentos = false)
{
    // The text is cut into alternating runs: characters from 0x20 up are converted as one piece,
    // then the control characters after them are copied byte for byte. Either run may be empty,
    // but not both, so each pass moves i forward and the loop ends.
    QByteArray out;
    qsizetype i = 0;
    while (i < Texto.size()) {
        qsizetype j = i;
        while (j < Texto.size() && Texto.at(j).unicode() >= 0x20)
            ++j;
        out += Acentos ? TextoWindows1252(Texto.mid(i, j - i)) : TextoMatricial(Texto.mid(i, j - i));
        for (; j < Texto.size() && Texto.at(j).unicode() < 0x20; ++j)
            out += char(Texto.at(j).unicode());
        i = j;
    }
    return out;
}

// Writes the lines of one block in order, reading each field's value at the moment its line is
// built. Callers must therefore place the item cursor and set n.Grupo before the call. It changes
// n only through n.Contador, by way of escrever.
void EscreverLinhas(TEscritorLinhas& w, TImpressaoTexto& saida, const std::vector<TLinhaCampos>& Linhas,
                    TNotaFormulario& n)
{
    const auto escrever = [&](const TCampoFormulario& primeiro, const QString& texto) {
        int alvo = primeiro.Linha;
        if (alvo == kLinhaAposUma)
            alvo = w.Contador() + 2;
        else if (alvo < 0)
            alvo = kLinhaSeguinte;
        w.Linha(BytesLinha(texto, primeiro.Acentos), alvo);
        if (!primeiro.Apos.isEmpty())
            saida.Bytes(primeiro.Apos);
        // A Fixa of zero or more replaces the counter, otherwise Conta is added: from 7, Conta 2
        // gives 9, while Fixa 1 gives 1. This runs once per written line, so a Linhas row giving
        // three texts with Conta 1 adds 3.
        n.Contador = primeiro.Fixa >= 0 ? primeiro.Fixa : n.Contador + primeiro.Conta;
    };
    const auto alinhado = [](const TCampoFormulario& c, QString& texto, const QString& valor) {
        // With 4 characters so far and a field at column 10, 5 blanks are added and the value
        // starts at the tenth character. Text already past the column gets no padding, and the
        // value follows it directly. Control characters in earlier values count as characters
        // here.
        if (texto.size() < c.Coluna - 1)
            texto += QString(c.Coluna - 1 - texto.size(), u' ');
        texto += AlinharTexto(valor, c.Largura, c.Alinhamento, c.Cortar);
    };
    for (const TLinhaCampos& linha : Linhas) {
        const TCampoFormulario& primeiro = *linha.front();
        if (primeiro.Linhas) {
            // For a row with Linhas, Quando is asked once for the whole row, and Valor is not
            // used.
            if (primeiro.Quando && !primeiro.Quando(n))
                continue;
            bool inicio = true;
            for (const QString& l : primeiro.Linhas(n)) {
                QString texto;
                alinhado(primeiro, texto, l);
                // The field is copied so that the target can change for the second and later texts
                // without touching the shared declaration.
                TCampoFormulario seguinte = primeiro;
                if (!inicio)
                    seguinte.Linha = kLinhaSeguinte;
                escrever(seguinte, texto);
                inicio = false;
            }
            continue;
        }
        QString texto;
        // Tells a line whose fields were all hidden from one whose shown values happen to be
        // blank. The first is skipped and leaves the counters alone; the second is written.
        bool algum = false;
        for (const TCampoFormulario* c : linha) {
            if (c->Quando && !c->Quando(n))
                continue;
            algum = true;
            alinhado(*c, texto, c->Valor(n));
        }
        // The line's target, accents, trailing bytes and counter effect come from its first field
        // even when that field's own Quando hid it, so reordering the fields of a line can change
        // more than its text.
        if (algum)
            escrever(primeiro, texto);
    }
}

} // namespace

// Replaces or removes the named rows in the layout it is given, so a sister layout should pass its
// own copy of the declaration. The new rows are inserted as they come: they can be found by name
// later only if they carry one, as with Nomeado.
void SubstituirCampos(TDeclaracaoFormulario& Layout, const char* Nome, std::vector<TCampoFormulario> Novos)
{
    auto& c = Layout.Campos;
    const auto nomeado = [&](const TCampoFormulario& f) { return f.Nome && qstrcmp(f.Nome, Nome) == 0; };
    const auto primeiro = std::find_if(c.begin(), c.end(), nomeado);
    // Kept as an index because the erase invalidates iterators. The rows erased all stand at or
    // after it, so it stays correct: in A, X, B, X, replacing X by N has index 1, leaves A, B and
    // gives A, N, B.
    const auto lugar = primeiro - c.begin();
    // An unknown name throws before anything is changed, so a misspelt or renamed row shows up at
    // once instead of leaving the layout as it was.
    if (primeiro == c.end())
        throw std::logic_error(std::string("no row named ") + Nome);
    std::erase_if(c, nomeado);
    c.insert(c.begin() + lugar, std::make_move_iterator(Novos.begin()), std::make_move_iterator(Novos.end()));
}

// Only the pointer is stored, so Nome must outlive the field; a string literal does.
TCampoFormulario Nomeado(const char* Nome, TCampoFormulario Campo)
{
    Campo.Nome = Nome;
    return Campo;
}

// A run reads the clock once, at its start, so a change made later affects the next run only.
void DefinirRelogioFormularios(std::function<QDateTime()> r)
{
    Relogio() = std::move(r);
}

QString FormatarCampo(const TField& Campo, const char* Mascara)
{
    // The value passes through a double before it is formatted, so whole numbers are exact only up
    // to 2^53.
    return FormatFloat(QString::fromLatin1(Mascara), Campo.AsFloat());
}

QString DataCampo(const TField& Campo)
{
    // A null date is tested first and gives an empty text, so the field prints without a date.
    return Campo.IsNull() ? QString() : Campo.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QList<TChaveNota> MarcarNotasImpressas(QList<TChaveNota> Notas, const QString& Observacao)
{
    return MarcarNotasImpressas(TControleTransacao::ObterDatabase(), std::move(Notas), Observacao);
}

QList<TChaveNota> MarcarNotasImpressas(TDatabase& banco, QList<TChaveNota> Notas, const QString& Observacao)
{
    // One order for every run, so two stations marking overlapping lists wait for each other instead of deadlocking.
    std::sort(Notas.begin(), Notas.end());
    // std::unique drops only neighbouring duplicates, so it depends on the sort just before it.
    Notas.erase(std::unique(Notas.begin(), Notas.end()), Notas.end());
    QList<TChaveNota> marcadas;
    TControleTransacao::Executar(banco, [&] {
        // Cleared inside the transaction body, so the result holds the keys of one pass only,
        // however often the body is run.
        marcadas.clear();
        for (const TChaveNota& k : Notas) {
            // Company first, matching :0 to :3 of both statements below. Other queries in this
            // code bind the same four values in a different order, so the list cannot be exchanged
            // with theirs.
            const QVariantList chave{k.Empresa, k.Parceiro, k.Numero, k.Serie};
            // Read again under the lock: the list was read before the print, and a cancellation may have come since.
            const QString status = AbrirConsultaValor(banco, QStringLiteral("select nfsta from nf where nfempparcod = :0 and "
                                                                     "nfparcod = :1 and nfnum = :2 and nfserie = :3 "
                                                                     "for update"),
                                                      chave)
                                       .toString()
                                       .trimmed();
            // An empty status, such as a blank one, skips the key just like a cancelled invoice.
            // Skipped keys are missing from the result, which can thus be shorter than the list
            // passed in.
            if (status.isEmpty() || status == QLatin1String("EX"))
                continue;
            // With an observation this update is left out, and the call below alone records the
            // printing.
            if (Observacao.isEmpty())
                ExecutarComando(banco,
                                QStringLiteral("update nf set nfsta = 'IM' where nfempparcod = :0 and nfparcod = :1 and "
                                               "nfnum = :2 and nfserie = :3"),
                                chave);
            RegistrarStatusNotaFiscal(banco, k.Empresa, Sessao().Usuario, k.Numero, k.Serie, k.Parceiro,
                                      ObterDataHoraServidor(banco), Observacao, QStringLiteral("IM"));
            marcadas << k;
        }
    });
    return marcadas;
}

QList<TChaveNota> ChavesNotas(const TSelecaoLayout& Selecao)
{
    // The statement must return all four key columns. Rows are taken as they come, duplicates
    // included, because MarcarNotasImpressas sorts the list and removes them.
    TQuery q(Selecao.SQL);
    q.Open(Selecao.Parametros);
    QList<TChaveNota> notas;
    for (q.First(); !q.Eof(); q.Next())
        notas << TChaveNota{q[u"nfempparcod"].AsInteger(), q[u"nfparcod"].AsInteger(), q[u"nfnum"].AsInteger(),
                            q[u"nfserie"].AsString()};
    return notas;
}

QList<TChaveNota> MarcarNotasImpressas(const TSelecaoLayout& Selecao, const QString& Observacao)
{
    return MarcarNotasImpressas(ChavesNotas(Selecao), Observacao);
}

// Collects the pieces of text in a fixed order, each by its own option, then wraps them together
// at Largura. The order of the steps below is the order on paper. The number of lines returned
// feeds the break rule, so a change here can move an invoice to another number of forms.
QStringList MontarMensagensNota(const TOpcoesMensagens& Opcoes, const TChaveNota& Nota, const QString& TipoOperacao)
{
    const QVariantList chave{Nota.Parceiro, Nota.Numero, Nota.Serie, Nota.Empresa};
    // The type is trimmed and put in upper case, but the option lists are compared as they stand,
    // so their entries must be in upper case without outer blanks.
    const QString tipo = TipoOperacao.trimmed().toUpper();
    QStringList lista;
    const bool doTipo = Opcoes.TiposComObservacao.contains(tipo);
    // An observation that goes last is excluded here, so it is read and added at most once, either
    // here or after the company's message.
    const bool comObservacao = !Opcoes.ObservacaoPorUltimo && (Opcoes.ObservacaoSempre || doTipo);
    const auto observacao = [&] {
        return AbrirConsultaValor(QStringLiteral("select nfobs from nf where nfparcod = :0 and nfnum = :1 and "
                                                 "nfserie = :2 and nfempparcod = :3"),
                                  chave)
            .toString();
    };
    if (Opcoes.Branco == TBrancoMensagens::AntesDaObservacao)
        lista << QStringLiteral(" ");
    if (comObservacao)
        lista << observacao();
    if (Opcoes.Branco == TBrancoMensagens::AposObservacao)
        lista << QStringLiteral(" ");
    if (Opcoes.MensagensItens != TMensagensItens::Nenhuma) {
        // A type with observation takes the messages of a supplier's invoice; the others every message, or a
        // contributor's only.
        const QString junta = (Opcoes.ObservacaoPorUltimo ? doTipo : comObservacao) ? QStringLiteral("join forn on nfinfparcod=forparcod ")
                              : Opcoes.MensagensItens == TMensagensItens::Contribuintes
                                  ? QStringLiteral("join cli on nfinfparcod=cliparcod and clicontricms='S' ")
                                  : QString();
        // The optional join selects no column and serves only as a filter: with no matching forn
        // or cli row the invoice gives no item messages. The supplier join is chosen first, so
        // with ObservacaoSempre set and the observation not last, the Contribuintes filter is not
        // applied. Distinct prints a message shared by several items once.
        TQuery itens(QStringLiteral("select distinct(nfigtmens) as nfigtmens from nfi ") + junta
                     + QStringLiteral("where trim(nfigtmens)<>'' and nfinfparcod=:0 and nfinfnum=:1 and "
                                      "nfinfserie=:2 and nfinfempparcod=:3"));
        itens.Open(chave);
        for (itens.First(); !itens.Eof(); itens.Next())
            lista << itens[u"nfigtmens"].AsString();
    }
    if (Opcoes.MensagemEmpresa && !Opcoes.TiposSemMensagemEmpresa.contains(tipo))
        lista << ValorConf(QStringLiteral("confmensnf")).toString();
    if (Opcoes.ObservacaoPorUltimo)
        lista << observacao();
    if (Opcoes.ObservacaoPedido)
        lista << AbrirConsultaValor(QStringLiteral("select distinct(cast(pvobs as varchar(255))) from pv join nfi on "
                                                   "pvcod=nfippcod and pvempparcod=nfinfempparcod and nfinfparcod=:0 "
                                                   "and nfinfnum=:1 and nfinfserie=:2 and nfinfempparcod=:3 limit 1"),
                                    chave)
                     .toString();
    // Kept breaks: every piece ends its own lines (an empty one an empty line).
    const QString texto = Opcoes.JuntarLinhas ? lista.join(QStringLiteral("\r\n"))
                                              : lista.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QStringList linhas = QuebrarTextoLinhas(texto, Opcoes.Largura, Opcoes.JuntarLinhas, true);
    // Added after the wrapping, so it stays a line of its own even when the pieces flow as one
    // paragraph. It counts as a message line in the break rule, and with it the list is never
    // empty.
    if (Opcoes.LinhaInicial)
        linhas.prepend(QStringLiteral(" "));
    return linhas;
}

// Walks the query once and sorts each row into a group or into Simples. For codes 7, 0, 9, 7 it
// gives Simples {2} and the groups 9, 7, with group 7 summing rows 1 and 4. It moves the cursor of
// Itens and leaves it at the first row; Simples is emptied on entry.
QList<TGrupoItens> AgruparItens(TQuery& Itens, QList<int>& Simples)
{
    QList<TGrupoItens> grupos;
    Simples.clear();
    TQuery agrupamento(QStringLiteral("select agr_id,agr_ref,agr_prodes,agr_embalagem,agr_un from agrupamento where "
                                      "agr_id=:0;"));
    int lido = -1;
    // This column is optional, so its presence is tested once before the walk; without it
    // TotalVendido stays 0.
    const bool vendido = Itens.FindField(QStringLiteral("nfi_val_vendido")) != nullptr;
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        const int codigo = Itens[u"est_agrupamento"].AsInteger();
        if (codigo <= 0) {
            // Record numbers count from 1, as the SetRecNo calls of the print loop expect.
            Simples << Itens.RecNo();
            continue;
        }
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const TGrupoItens& e) { return e.Codigo == codigo; });
        if (g == grupos.end()) {
            if (lido != codigo) {
                agrupamento.Open(codigo);
                lido = codigo;
            }
            // The members are filled by position, so a change in the order of TGrupoItens must be
            // repeated here. Prepending puts the newest group in front and may move the others,
            // which is why g is taken again from begin().
            grupos.prepend(TGrupoItens{codigo, agrupamento[u"agr_ref"].AsString(), agrupamento[u"agr_prodes"].AsString(),
                                       agrupamento[u"agr_embalagem"].AsString(), agrupamento[u"agr_un"].AsString(),
                                       Itens.FindField(QStringLiteral("gtlegenda"))
                                           ? Itens[u"gtlegenda"].AsString()
                                           : QString(),
                                       Itens[u"nfigtcst"].AsString(), Itens[u"nfigtcfopcod"].AsInteger()});
            g = grupos.begin();
            g->AliquotaICMS = Itens[u"nfialiqicms"].AsFloat();
        }
        g->Quantidade += Itens[u"nfiqtde"].AsFloat();
        g->Total += Itens[u"nfivt"].AsFloat();
        // The sold value is multiplied by the quantity: 2.50 on an item of 4 adds 10.
        if (vendido)
            g->TotalVendido += Itens[u"nfi_val_vendido"].AsFloat() * Itens[u"nfiqtde"].AsFloat();
    }
    Itens.First();
    return grupos;
}

// Used twice for each invoice that breaks by capacity or not at all: without Passo to count the
// forms, then with it to print them. Both passes apply the same rule, so the total in the header
// agrees with the forms printed. The result is at least 1, even for an invoice without lines.
int PaginarNota(const TPaginacao& p, const std::function<void(bool, int, bool)>& Passo)
{
    // Entries missing from LinhasItens count as one line, so a list that covers only the first
    // item lines is enough.
    const auto linhasItem = [&](int i) { return i < p.LinhasItens.size() ? p.LinhasItens.at(i) : 1; };
    int linhasNota = p.Mensagens + p.Extras;
    for (int i = 0; i < p.Itens; ++i)
        linhasNota += linhasItem(i);
    // Capacity 20 and limit 18 with 18 items and 2 messages make exactly 20 lines: the first
    // message finds the counter at 19, past the limit, yet the invoice stays on one form. The test
    // is for equality, so any other total goes by the limit alone.
    const bool umFormulario = !p.Contador && linhasNota == p.Capacidade;
    int formularios = 1;
    int contador = 1;
    bool vazio = true;
    const auto linha = [&](bool item, int indice) {
        // With limit 18 and 25 one-line items, item 19 finds the counter at 19 and opens form 2.
        // The test is made once per line and the line is then printed whatever the new form's
        // counter says, so a tall header cannot cause endless empty forms.
        const bool novo = !umFormulario && !vazio && (p.Contador ? p.Contador() : contador) > p.Limite;
        if (novo) {
            ++formularios;
            contador = 1;
        }
        vazio = false;
        if (Passo)
            Passo(item, indice, novo);
    };
    for (int i = 0; i < p.Itens; ++i) {
        linha(true, i);
        // Moved after the line is handled, so an item needs only its first line within the limit:
        // at counter 17 with limit 18, an item of 3 lines prints on this form and leaves the
        // counter at 20. Message lines do not move it: after 18 items, five messages share the
        // form that the first one opens.
        contador += linhasItem(i);
    }
    for (int i = 0; i < p.Mensagens; ++i)
        linha(false, i);
    return formularios;
}

// The order of the steps matters: the checks run before the output is opened, so a refused list
// prints nothing, and marking runs after it is closed, so an exception on the way leaves every
// invoice unmarked. The whole run carries one print time.
void ImprimirFormularioTexto(const TDeclaracaoFormulario& Layout, const TSelecaoLayout& Selecao,
                             const QString& Observacao, const QString& Impressora, bool MostrarContagem)
{
    const TRegrasFormulario& r = Layout.Regras;
    const QString hora = HoraImpressao().time().toString(QStringLiteral("hh:mm:ss"));

    // What would stop a form halfway is refused before anything is written, over the whole list at once.
    const QString lista = QStringLiteral(" from (") + Selecao.SQL + QStringLiteral(") s");
    QVariantList p = Selecao.Parametros;
    // The minimum goes after the selection's own values, and its placeholder number is taken from
    // the list's size: a selection with :0 and :1 gets :2. With FolgaItens 2 the minimum is 3,
    // which leaves room for at least one item line per form.
    p << r.FolgaItens + 1;
    if (r.Quebra == TQuebraFormulario::Capacidade) {
    TQuery semCapacidade(QStringLiteral("select s.nfnum, s.nfserie, coalesce(el.elqinf, 0) as elqinf, s.eollaycod") + lista
                         + QStringLiteral(" left join el on el.elempparcod = s.nfempparcod and el.ellaycod = s.eollaycod "
                                          "where coalesce(el.elqinf, 0) < :%1 order by s.nfnum limit 1")
                               .arg(p.size() - 1));
    // The left join with coalesce makes a missing el row count as capacity 0, so it is caught
    // together with the values that are too small.
    semCapacidade.Open(p);
    if (!semCapacidade.IsEmpty()) {
        MostrarMensagem(QStringLiteral("A nota %1-%2 não pode ser impressa: o Layout %3 da empresa precisa da quantidade "
                                       "de itens por formulário de pelo menos %4 (está %5). Nada foi impresso.")
                            .arg(semCapacidade.Fields(0).AsInteger())
                            .arg(semCapacidade.Fields(1).AsString().trimmed(), semCapacidade.Fields(3).AsString())
                            .arg(r.FolgaItens + 1)
                            .arg(semCapacidade.Fields(2).AsInteger()),
                        tmAdvertencia);
        return;
    }
    }
    // Every item must reach its line: one the product view has no row for (packaging, stock company) would vanish
    // from the form.
    TQuery itemAusente(QStringLiteral("select s.nfnum, s.nfserie, nfipprocod") + lista
                       + QStringLiteral(" join nfi on nfinfnum = s.nfnum and nfinfserie = s.nfserie and nfinfparcod = "
                                        "s.nfparcod and nfinfempparcod = s.nfempparcod where not exists (select 1 from "
                                        "vw_produto where procod = nfipprocod and uvessegcod is not distinct from "
                                        "nfipuvessegcod and estempparcod = nfinfempparcod) order by s.nfnum limit 1"));
    // The statement compares packaging with "is not distinct from", so an item without packaging
    // matches a product row without one; a plain equals sign would never match two nulls and would
    // refuse such an invoice.
    itemAusente.Open(Selecao.Parametros);
    if (!itemAusente.IsEmpty()) {
        MostrarMensagem(QStringLiteral("A nota %1-%2 não pode ser impressa: o produto %3 não tem a embalagem do item ou "
                                       "o estoque na empresa. Nada foi impresso.")
                            .arg(itemAusente.Fields(0).AsInteger())
                            .arg(itemAusente.Fields(1).AsString().trimmed())
                            .arg(itemAusente.Fields(2).AsInteger()),
                        tmAdvertencia);
        return;
    }

    TQuery notas(Selecao.SQL);
    notas.Open(Selecao.Parametros);
    TQuery cliente(r.SQLCliente), parcelas(r.SQLParcelas), itens(r.SQLItens);
    const char* const colunasTransportadora = "Select pardes,cartf,parcnpjcpf,parrua,parbai,mundes,munufsigla,parierg,"
                                              "parcod,carparcod from car join par on carcod = :0 and carempparcod = :1 ";
    // Each statement returns the same column names, with typed nulls where a source has none, so
    // fields can read any of them alike. The number of parameters differs: two for Carga, three
    // for TransportadorOuMotorista and one for the others. The Open calls in the invoice loop must
    // agree with this.
    const auto sqlTransportadora = [&r, colunasTransportadora] {
        switch (r.Transportadora) {
        case TTransportadoraFormulario::Motorista:
            return QStringLiteral("select pardes,cast(null as char(1)) as cartf,parcnpjcpf,parrua,parbai,mundes,"
                                  "munufsigla,parierg,parcod,cast(null as integer) as carparcod from mot join par on "
                                  "motparcod = :0 and motparcod = parcod join mun on parmuncod = muncod");
        case TTransportadoraFormulario::TransportadorOuMotoristaDaNota:
            return QStringLiteral("select pardes,cast(null as char(1)) as cartf,parcnpjcpf,parrua,parbai,mundes,"
                                  "munufsigla,parierg,parcod,cast(null as integer) as carparcod from par join mun on "
                                  "parcod = :0 and parmuncod = muncod");
        case TTransportadoraFormulario::Carga:
            return QString::fromLatin1(colunasTransportadora)
                   + QStringLiteral("and carparcod = parcod join mun on parmuncod = muncod");
        case TTransportadoraFormulario::TransportadorOuMotorista: break;
        }
        return QString::fromLatin1(colunasTransportadora) + QStringLiteral("and parcod = :2 join mun on parmuncod = muncod");
    };
    TQuery transportadora(sqlTransportadora());
    // The substitute statement only gives the object something valid to hold; pedido is opened
    // solely when SQLPedido is set.
    TQuery pedido(r.SQLPedido.isEmpty() ? QStringLiteral("select 1 where false") : r.SQLPedido);
    // n keeps references to these queries, so they are declared before it and must outlive it.
    // Each Open or cursor move below is seen at once by the fields and the hooks.
    TNotaFormulario n{notas, cliente, parcelas, itens, transportadora, {}, hora};

    const auto cabecalho = LinhasDoBloco(Layout.Campos, TBlocoFormulario::Cabecalho);
    const auto item = LinhasDoBloco(Layout.Campos, TBlocoFormulario::Item);
    const auto grupo = LinhasDoBloco(Layout.Campos, TBlocoFormulario::Grupo);
    const auto resumo = LinhasDoBloco(Layout.Campos, TBlocoFormulario::Resumo);
    const auto componente = LinhasDoBloco(Layout.Campos, TBlocoFormulario::Componente);
    const auto final = LinhasDoBloco(Layout.Campos, TBlocoFormulario::Final);
    const auto continuacao = LinhasDoBloco(Layout.Campos, TBlocoFormulario::Continuacao);

    TImpressaoTexto saida(Impressora, r.Arquivo);
    TEscritorLinhas w(saida, r.Escritor);
    const bool impressora = !saida.Arquivo();
    if (impressora)
        saida.Preparar(r.Controle);

    QHash<QString, QVariant> daExecucao;
    notas.First();
    // At this point only the invoice list is open, so this hook cannot read the client, item,
    // installment or carrier queries. An empty list skips it.
    if (Layout.PrepararExecucao && !notas.Eof()) {
        Layout.PrepararExecucao(n);
        daExecucao = n.Valores;
    }
    std::map<std::pair<int, int>, int> capacidades;
    QList<TChaveNota> impressas;
    // Remembers only the last client opened, so the saving depends on invoices of one party
    // standing next to each other in the selection.
    int clienteAberto = -1;
    const int total = notas.RecordCount();
    TAguarde aguarde(1);
    for (notas.First(); !notas.Eof(); notas.Next()) {
        if (TFormAguarde* a = FormAguarde()) {
            a->Label2->setText(QStringLiteral("Nota %1 de %2").arg(impressas.size() + 1).arg(total));
            // Lets the progress window repaint while holding back user input, so a click cannot
            // start something else in the middle of the run.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        const TChaveNota chave{notas[u"nfempparcod"].AsInteger(), notas[u"nfparcod"].AsInteger(),
                               notas[u"nfnum"].AsInteger(), notas[u"nfserie"].AsString()};
        // Number, series, party, company: the order SQLParcelas, SQLItens and the CFOP statement
        // bind. It differs from the order of the members in TChaveNota.
        const QVariantList k{chave.Numero, chave.Serie, chave.Parceiro, chave.Empresa};

        // The preparation: the client kept while the party repeats, the other queries for every invoice.
        if (clienteAberto != chave.Parceiro) {
            cliente.Open(chave.Parceiro);
            clienteAberto = chave.Parceiro;
        }
        if (!r.SQLParcelas.isEmpty()) {
            parcelas.Open(k);
            parcelas.First();
        }
        itens.Open(k);
        itens.First();
        switch (r.Transportadora) {
        case TTransportadoraFormulario::Carga:
            transportadora.Open(QVariantList{notas[u"nfpvcarcod"].AsInteger(), chave.Empresa});
            break;
        case TTransportadoraFormulario::TransportadorOuMotorista: {
            const int transportador = notas[u"nftranspcod"].AsInteger();
            transportadora.Open(QVariantList{notas[u"nfpvcarcod"].AsInteger(), chave.Empresa,
                                             transportador >= 1 ? transportador : notas[u"nfmotcod"].AsInteger()});
            break;
        }
        case TTransportadoraFormulario::TransportadorOuMotoristaDaNota: {
            const int transportador = notas[u"nftranspcod"].AsInteger();
            transportadora.Open(transportador >= 1 ? transportador : notas[u"nfmotcod"].AsInteger());
            break;
        }
        case TTransportadoraFormulario::Motorista: transportadora.Open(notas[u"nfmotcod"].AsInteger()); break;
        }
        // Each invoice starts again from the run's values, so nothing a hook or an order query
        // stored for the previous invoice is carried over.
        n.Valores = daExecucao;
        n.Valores.insert(QStringLiteral("nfippcod"), itens.IsEmpty() ? 0 : itens[u"nfippcod"].AsInteger());
        itens.Last();
        n.Valores.insert(QStringLiteral("nfippcodultimo"), itens.IsEmpty() ? 0 : itens[u"nfippcod"].AsInteger());
        itens.First();
        const QVariantList cfop =
            AbrirConsultaValor(QStringLiteral("Select count(%1nfigtcfopcod), min(nfigtcfopcod) from nfi where nfinfnum = :0 "
                                              "and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3")
                                   .arg(r.CFOPsDistintos ? QStringLiteral("distinct ") : QString()),
                               k)
                .toList();
        // Items with 5102, 5102 and 5405 count two distinct codes and print "Diversos". With 5102
        // twice the distinct count is 1 and prints "5102", but when CFOPsDistintos is off the
        // count is 2 and prints "Diversos" again.
        n.Valores.insert(QStringLiteral("cfop"), cfop.value(0).toInt() > 1 ? QStringLiteral("Diversos")
                                                                          : QString::number(cfop.value(1).toInt()));
        n.Valores.insert(QStringLiteral("frete"),
                         notas[u"nftf"].AsString().trimmed() == QLatin1String("C") ? QStringLiteral("1")
                                                                                   : QStringLiteral("2"));
        if (!r.SQLPedido.isEmpty()) {
            pedido.Open(QVariantList{n.Valores.value(r.PedidoDoUltimoItem ? QStringLiteral("nfippcodultimo")
                                                                          : QStringLiteral("nfippcod")),
                                     chave.Empresa});
            // Without an order row the names are still inserted, with null values. A column named
            // like a value set above, such as cfop, replaces it.
            for (int i = 0; i < pedido.FieldCount(); ++i)
                n.Valores.insert(pedido.Fields(i).FieldName(), pedido.IsEmpty() ? QVariant() : pedido.Fields(i).Value());
        }
        // Runs after the frame's values are in place, so the hook can read or override them.
        if (Layout.PrepararNota)
            Layout.PrepararNota(n);
        QStringList mensagens = r.LinhasMensagem
                                    ? MontarMensagensNota(r.Mensagens, chave, notas[u"opnftopnfcod"].AsString())
                                    : QStringList();
        if (Layout.AjustarMensagens)
            Layout.AjustarMensagens(n, mensagens);
        // Capacities are cached by company and layout for the run, so invoices that share both
        // cost one query.
        const std::pair<int, int> chaveLayout{chave.Empresa, notas[u"eollaycod"].AsInteger()};
        auto capacidade = capacidades.find(chaveLayout);
        if (capacidade == capacidades.end())
            capacidade = capacidades
                             .emplace(chaveLayout,
                                      AbrirConsultaValor(QStringLiteral("select elqinf from el where elempparcod = :0 "
                                                                        "and ellaycod = :1"),
                                                         QVariantList{chaveLayout.first, chaveLayout.second})
                                          .toInt())
                             .first;
        // The item lines: every item, the layout's own order, or the plain ones and then one line per group.
        QList<TLinhaItemFormulario> ordem;
        QList<TGrupoItens> grupos;
        if (Layout.LinhasItens) {
            ordem = Layout.LinhasItens(n);
            // The hook may have moved the item cursor, and the steps after it expect the first
            // item.
            itens.First();
        } else {
            QList<int> simples;
            if (r.AgruparItens)
                grupos = AgruparItens(itens, simples);
            else
                for (int i = 1; i <= itens.RecordCount(); ++i)
                    simples << i;
            for (int i : simples)
                ordem << TLinhaItemFormulario{i, TBlocoFormulario::Item, true};
        }
        // The groups are numbered after the lines of ordem: with 5 plain lines and 2 groups,
        // indices 0 to 4 read ordem, and 5 and 6 read groups 0 and 1. The print callback below
        // relies on this split.
        const int linhasItens = int(ordem.size() + grupos.size());
        TPaginacao paginacao{linhasItens, int(mensagens.size()), capacidade->second, capacidade->second - r.FolgaItens};
        if (Layout.LinhasDoItem) {
            for (const TLinhaItemFormulario& l : ordem) {
                if (l.Registro > 0)
                    itens.SetRecNo(l.Registro);
                // Only the lines of ordem are measured, with the item cursor on each; a line of no
                // item takes 1 without asking the hook, and group lines fall back to 1 in
                // PaginarNota.
                paginacao.LinhasItens << (l.Registro > 0 ? Layout.LinhasDoItem(n) : 1);
            }
            itens.First();
        }
        if (Layout.LinhasExtras)
            paginacao.Extras = Layout.LinhasExtras(n);
        switch (r.Quebra) {
        case TQuebraFormulario::Capacidade: break;
        case TQuebraFormulario::Linha:
            paginacao.Capacidade = 0;
            paginacao.Limite = r.LimiteQuebra;
            // Captured by reference so that each break test sees the line reached by what has just
            // been printed. This is also why the number of forms is unknown beforehand and
            // n.Folhas is 0 in these modes.
            paginacao.Contador = [&w] { return w.Contador(); };
            break;
        case TQuebraFormulario::Contador:
            paginacao.Capacidade = 0;
            paginacao.Limite = r.LimiteQuebra;
            paginacao.Contador = [&n] { return n.Contador; };
            break;
        case TQuebraFormulario::Nenhuma:
            paginacao.Capacidade = 0;
            // No counter can pass this limit, so the invoice stays on one form however many lines
            // it has.
            paginacao.Limite = std::numeric_limits<int>::max();
            break;
        }

        // The forms: the count by a dry run of the same rule (not known ahead when a line counter breaks them),
        // then the run itself, once a copy.
        n.Folhas = paginacao.Contador ? 0 : PaginarNota(paginacao);
        // The start bytes go out before the writer is restarted, so they take no part in its line
        // count. The counters are reset and the hook is run before the header, whose fields may
        // read them.
        const auto abrirFormulario = [&] {
            if (impressora || r.InicioFormularioNoArquivo)
                saida.Bytes(r.InicioFormulario);
            w.Reiniciar();
            n.Contador = 0;
            n.LinhasItensFormulario = 0;
            if (Layout.PrepararFormulario)
                Layout.PrepararFormulario(n);
            EscreverLinhas(w, saida, cabecalho, n);
        };
        for (n.Copia = 1; n.Copia <= std::max(r.Copias, 1); ++n.Copia) {
            n.Folha = 1;
            // The sums and line counts belong to one copy; without this reset a second copy would
            // go on from the totals of the first.
            n.SomaQuantidade = 0;
            n.LinhasItens = 0;
            itens.First();
            abrirFormulario();
            // Starts as true when no such line is declared, which turns the lambda below into a
            // no-op. Otherwise it makes sure the line is written once per copy.
            bool aposItens = r.LinhaAposItens.isEmpty();
            const auto linhaAposItens = [&] {
                if (!aposItens)
                    w.Linha(r.LinhaAposItens, kLinhaSeguinte);
                aposItens = true;
            };
            PaginarNota(paginacao, [&](bool ehItem, int indice, bool novo) {
                // Called before the first message line, whose break has already been decided, so
                // the extra line is printed on the form the items end on. An invoice without
                // messages gets it from the call after the paging.
                if (!ehItem)
                    linhaAposItens();
                if (novo) {
                    const QString& marca = ehItem ? r.ContinuaItens : r.ContinuaMensagens;
                    if (!marca.isEmpty())
                        w.Linha(marca, r.LinhaContinua);
                    // The continuation block still belongs to the old form, so it is written
                    // before the form feed and before Folha grows; the header written by
                    // abrirFormulario then shows the new number.
                    EscreverLinhas(w, saida, continuacao, n);
                    if (impressora || r.SaltoContinuacaoNoArquivo)
                        saida.Bytes(r.Salto);
                    ++n.Folha;
                    // The form's header reads the item that opens it.
                    if (ehItem && indice < ordem.size() && ordem.at(indice).Registro > 0)
                        itens.SetRecNo(ordem.at(indice).Registro);
                    abrirFormulario();
                }
                if (ehItem && indice < ordem.size()) {
                    const TLinhaItemFormulario& l = ordem.at(indice);
                    if (l.Registro > 0)
                        itens.SetRecNo(l.Registro);
                    n.Grupo = nullptr;
                    EscreverLinhas(w, saida,
                                   l.Bloco == TBlocoFormulario::Resumo       ? resumo
                                   : l.Bloco == TBlocoFormulario::Componente ? componente
                                                                             : item,
                                   n);
                    // Added after the line is written, so a field that prints SomaQuantidade in an
                    // item line sees the sum of the lines before it.
                    if (l.Soma && l.Registro > 0)
                        n.SomaQuantidade += itens[u"nfiqtde"].AsFloat();
                } else if (ehItem) {
                    // Points into grupos, which does not change while the invoice prints. It is
                    // cleared after the line so that later rows do not take themselves for group
                    // lines.
                    n.Grupo = &grupos.at(indice - ordem.size());
                    EscreverLinhas(w, saida, grupo, n);
                    n.SomaQuantidade += n.Grupo->Quantidade;
                    n.Grupo = nullptr;
                } else {
                    w.Linha(mensagens.at(indice), r.LinhaMensagens > 0 ? r.LinhaMensagens : r.LinhaItens);
                }
                if (ehItem) {
                    // Raised after the write, so the rows of the first item line still read 0 in
                    // both counters.
                    ++n.LinhasItens;
                    ++n.LinhasItensFormulario;
                }
            });
            linhaAposItens();
            // The final block goes on the last form without a break test, so the layout must leave
            // room for it below the items and messages.
            EscreverLinhas(w, saida, final, n);
        }
        if ((impressora && r.SaltoAposNota) || (!impressora && r.SaltoAposNotaNoArquivo))
            saida.Bytes(r.Salto);
        impressas << chave;
    }
    // With an empty list the loop has sent no form feed, so this one stands in for it, under the
    // same printer and file rules as after an invoice.
    if (impressas.isEmpty() && r.SaltoSemNotas && ((impressora && r.SaltoAposNota) || (!impressora && r.SaltoAposNotaNoArquivo)))
        saida.Bytes(r.Salto);
    // Marked once the job is delivered: a refused or failed one marks nothing.
    const auto concluir = [&] {
        if (impressora ? r.MarcarNaImpressora : r.MarcarNoArquivo)
            MarcarNotasImpressas(impressas, Observacao);
        if (MostrarContagem) {
            // Counts the invoices printed, not those marked: one cancelled during the run is left
            // out of the marking but stays in the message.
            const qsizetype c = impressas.size();
            MostrarMensagem(r.ContagemNotasFiscais ? (c == 1 ? QStringLiteral("Foi impressa 1 Nota Fiscal.")
                                                             : QStringLiteral("Foram impressas %1 Notas Fiscais.").arg(c))
                                                   : (c == 1 ? QStringLiteral("Foi impressa uma")
                                                             : QStringLiteral("Foram impressas %1").arg(c)),
                            tmInformacao);
        }
    };
    // Keeps the marking and the message from running twice: the callback given to Fechar sets it,
    // and the test at the end covers the runs in which no callback was given or called.
    bool concluido = false;
    if (r.ContagemAntesDoEditor)
        saida.Fechar([&] {
            concluido = true;
            concluir();
        });
    else
        saida.Fechar();
    if (!concluido)
        concluir();
}

} // namespace tavoren
