#pragma once
// The one engine of the invoices' text forms (pre-printed continuous forms on a matrix printer). A layout is a
// declaration: its run rules (TRegrasFormulario: control string, margin, desktop file, marking, form feeds,
// page-start bytes, how its items break into forms - by elqinf, by a line counter or never -, copies, continuation
// marks, count wording, its statements) and one row per field of its position table (TCampoFormulario); only what
// a layout does beyond that is code of its own (a preparation hook).
// The engine runs it: the invoice list of the dispatcher's selection, one line writer (reports/EscritorLinhas.h),
// one paging routine (the form count is a dry run of it), one message builder, progress per invoice, the output
// through the framework's text run (listed ports or "<Arquivo>"), and the printed marks once the job is delivered.
// How to add a layout: docs/printing.md. User-interface thread.

#include "framework/data/DataSet.h"
#include "reports/ChaveNota.h"
#include "reports/EscritorLinhas.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <tuple>
#include <vector>

namespace tavoren {

// The per-layout selection the dispatcher hands a layout routine: the statement and its values.
struct TSelecaoLayout {
    QString SQL;
    QVariantList Parametros;
};

// The keys of a selection's rows (nfempparcod, nfparcod, nfnum, nfserie), in its order.
QList<TChaveNota> ChavesNotas(const TSelecaoLayout& Selecao);

// The invoices marked printed, in one transaction that locks them in key order: each one's status re-read (a
// cancelled one, 'EX', is left as it is and gets no mark), its open status period closed whatever its status and
// an 'IM' period opened with the observation (RegistrarStatusNotaFiscal, in the invoice's company); with no
// observation its status becomes 'IM'. A key named twice is marked once. The keys marked.
QList<TChaveNota> MarcarNotasImpressas(QList<TChaveNota> Notas, const QString& Observacao);
// The same on a connection of its own (joining its transaction, or in one of its own).
QList<TChaveNota> MarcarNotasImpressas(TDatabase& Banco, QList<TChaveNota> Notas, const QString& Observacao);
// The invoices of a selection marked the same way.
QList<TChaveNota> MarcarNotasImpressas(const TSelecaoLayout& Selecao, const QString& Observacao);

// The message lines of an invoice form: the invoice's observation, its items' tax-group messages, the company's
// fixed message and its orders' observation, in that order, word-wrapped.
enum class TMensagensItens {
    Todas,         // the types without observation take every item message
    Contribuintes, // only when the client is an ICMS contributor
    Nenhuma        // no item messages at all
};
// Where the line " " stands in the text: after the observation, before it (so the wrapped lines open with it when
// the line breaks stay), or nowhere.
enum class TBrancoMensagens { AposObservacao, AntesDaObservacao, Nenhum };
struct TOpcoesMensagens {
    // Operation types whose invoices carry their observation, their item messages only when the party is a
    // supplier; with `ObservacaoSempre` every invoice carries it.
    QStringList TiposComObservacao;
    bool ObservacaoSempre = false;
    TMensagensItens MensagensItens = TMensagensItens::Todas;
    TBrancoMensagens Branco = TBrancoMensagens::AposObservacao;
    bool MensagemEmpresa = true;          // conf.confmensnf of the logged-in company
    QStringList TiposSemMensagemEmpresa;  // operation types that leave it out
    bool ObservacaoPedido = false;        // last, the observation of the invoice's items' orders (the first found)
    // Every invoice's observation after the company's message instead of first; TiposComObservacao then only
    // chooses the supplier's item messages.
    bool ObservacaoPorUltimo = false;
    // The pieces flow as one paragraph (their line ends as blanks); otherwise each piece ends its lines and the
    // text's own line breaks stay.
    bool JuntarLinhas = true;
    int Largura = 136;
    bool LinhaInicial = true;    // a line " " before the wrapped lines
};
QStringList MontarMensagensNota(const TOpcoesMensagens& Opcoes, const TChaveNota& Nota, const QString& TipoOperacao);

// The break rule of a paged form. Before each item line and each message line: it prints on the current form when
// the invoice's lines (items + messages + extras) equal the capacity (elqinf: the invoice takes one form), or while the
// form's item counter (1 after a header, +1 per item line, not per message line) is at most the limit; otherwise
// a new form opens first. With `Contador` the test reads that counter instead (a form's line counter, moved by
// what `Passo` writes) and the capacity plays no part. A form that holds no line yet never breaks, so a header
// taller than the limit still takes a line a form. `Passo` gets every line in order (item or message, its index,
// whether a form opens before it); with no `Passo` the rule runs dry (the item counter only). The number of forms.
struct TPaginacao {
    int Itens = 0;
    int Mensagens = 0;
    int Capacidade = 0;
    int Limite = 0;
    std::function<int()> Contador = {};
    // The lines each item line takes on the form (its own and those printed under it without a test of their
    // own): they move the item counter and count in the invoice's lines. None: one each.
    QList<int> LinhasItens = {};
    int Extras = 0; // lines the invoice's total counts beyond its item and message lines
};
int PaginarNota(const TPaginacao& Paginacao,
                const std::function<void(bool Item, int Indice, bool NovoFormulario)>& Passo = {});

// One line of grouped items: the items of the invoice whose product has a grouping code in the company, summed.
// Its texts are the group's (agrupamento), the legend, CFOP and CST its first item's.
struct TGrupoItens {
    int Codigo = 0;
    QString Referencia, Descricao, Embalagem, Unidade; // agr_ref, agr_prodes, agr_embalagem, agr_un
    QString Legenda, CST;                               // gtlegenda, nfigtcst of the first item
    int CFOP = 0;                                       // nfigtcfopcod of the first item
    double Quantidade = 0, Total = 0;                   // nfiqtde, nfivt summed
    double AliquotaICMS = 0;                            // nfialiqicms of the first item
    double TotalVendido = 0; // nfi_val_vendido x nfiqtde summed (the statement selecting nfi_val_vendido)
};
// The groups of an invoice's items (the item query, walked from its first row; a layout that groups selects
// est_agrupamento): the group met last first. Each group's row is read once, the last one read kept for the next
// item of the same group. The plain items' record numbers go to `Simples`, in the query's order.
QList<TGrupoItens> AgruparItens(TQuery& Itens, QList<int>& Simples);

// What a field reads: the invoice being printed.
struct TNotaFormulario {
    TQuery& Nota;           // the invoice list at the invoice's row (the dispatcher's column list)
    TQuery& Cliente;        // the client row (the layout's statement)
    TQuery& Parcelas;       // the installments, at the first
    TQuery& Itens;          // the items, at the item being printed
    TQuery& Transportadora; // the load's carrier
    // The frame's per-invoice values by name ("nfippcod" and "nfippcodultimo": the orders of the first and the
    // last item; "cfop"; "frete"; the order statement's columns) and the layout's.
    QHash<QString, QVariant> Valores;
    QString Hora;           // the run's print time, "hh:mm:ss"
    int Folha = 1;
    int Folhas = 1;
    int Copia = 1;             // layouts that print each invoice more than once
    double SomaQuantidade = 0; // nfiqtde of the item lines printed so far (a group line: its summed quantity)
    int LinhasItens = 0;       // item and group lines printed so far, this copy
    int LinhasItensFormulario = 0; // those since the form's header
    int Contador = 0;          // the form's own line counter (TQuebraFormulario::Contador): 0 as its header starts
    const TGrupoItens* Grupo = nullptr; // the group line being printed (layouts that group)
    QVariant Valor(const char* Nome) const { return Valores.value(QString::fromLatin1(Nome)); }
};

// Grupo: a line of grouped items, after the plain item lines, counted by the break rule as an item line. Resumo and
// Componente: a layout's own item lines (TLinhaItemFormulario), a summary of no item and the items it stands for.
enum class TBlocoFormulario { Cabecalho, Item, Grupo, Final, Continuacao, Resumo, Componente };

// One item line of a layout that orders its own (TDeclaracaoFormulario::LinhasItens): the item at record
// `Registro` of the item query (from 1; 0 a line of no item, whose rows read the layout's values) written with the
// rows of `Bloco`; `Soma` adds its quantity to the invoice's sum.
struct TLinhaItemFormulario {
    int Registro = 0;
    TBlocoFormulario Bloco = TBlocoFormulario::Item;
    bool Soma = true;
};

// Targets of a field beyond a line number: the next line (0), the line after it with one filler line between,
// and the line of the field before (a line of several fields where the targets are "the next line").
inline constexpr int kLinhaSeguinte = 0;
inline constexpr int kLinhaAposUma = -2;
inline constexpr int kMesmaLinha = -1;

// One field of a position table. Consecutive fields of a block with the same target line, or marked kMesmaLinha,
// make one line (any other target of 0 makes a line of its own); a line without any field shown is not written.
// Columns count from 1 in the text handed to the line writer: the line is padded with blanks up to the field's
// column, so a field longer than its width and not cut shifts the rest of its line. Control characters in a value
// (ESC 2 ...) reach the output as they are, also the "<Arquivo>" file. A row with `Linhas` is a line of its own
// per text it gives (the first at its target, the others at the next line; none, no line), each aligned as a field.
struct TCampoFormulario {
    TBlocoFormulario Bloco;
    int Linha;
    int Coluna;
    int Largura;
    QChar Alinhamento;   // 'e' left, 'd' right, 'c' centred
    bool Cortar;
    std::function<QString(const TNotaFormulario&)> Valor;
    std::function<bool(const TNotaFormulario&)> Quando = {};
    std::function<QStringList(const TNotaFormulario&)> Linhas = {};
    // What the line (its first field's values) does to the form's own counter: adds Conta, or sets it to Fixa.
    int Conta = 1;
    int Fixa = -1;
    // A name a sister layout finds the row by, to leave it out or put its own in its place.
    const char* Nome = nullptr;
    // The line (by its first field) keeps its accents, in Windows-1252, instead of having them folded.
    bool Acentos = false;
    // Bytes written right after the line (its first field's), to a printer and into the file alike, which the line
    // writer does not count: a command inside a block (ESC 3 ...), or an empty line that moves the paper only.
    QByteArray Apos = {};
};

// How a text form breaks its item lines into forms: by the capacity (elqinf, the item counter), by the line
// writer's counter (the line the form stands at), by the form's own counter (TCampoFormulario::Conta), or never.
enum class TQuebraFormulario { Capacidade, Linha, Contador, Nenhuma };

// The party of the carrier block (TNotaFormulario::Transportadora; every statement selects pardes, cartf,
// parcnpjcpf, parrua, parbai, mundes, munufsigla, parierg, parcod and carparcod): the load's carrier (car.carparcod);
// on the load, the invoice's transporter (nftranspcod) when it has one, else its driver (nfmotcod); that same party
// read from par, load or not; or the invoice's driver (mot), load or not. No row: the fields empty.
enum class TTransportadoraFormulario { Carga, TransportadorOuMotorista, TransportadorOuMotoristaDaNota, Motorista };

struct TRegrasFormulario {
    int Layout = 0;
    QString Arquivo;                   // the desktop file of "<Arquivo>" ("Nota.txt")
    QByteArray Controle;               // the control string, before the first invoice, on a printer only
    TRegrasEscritor Escritor;          // margin and double-width lines
    bool MarcarNaImpressora = true;    // a printer run marks every invoice of the list, once delivered
    bool MarcarNoArquivo = false;      // and a "<Arquivo>" run
    bool SaltoAposNota = true;         // a form feed after each invoice (printer only)
    bool SaltoAposNotaNoArquivo = false; // and into the file
    bool SaltoContinuacaoNoArquivo = false; // the continuation's form feed also into the file
    bool SaltoSemNotas = false;        // an empty list still ends with the form feed of its last invoice
    QByteArray Salto = QByteArrayLiteral("\x0c"); // the bytes of a form feed (some forms end it with a line end)
    int Copias = 1;                    // each invoice printed this many times, one under the other (the form feed
                                       // after the last); the count counts invoices
    TQuebraFormulario Quebra = TQuebraFormulario::Capacidade;
    int LimiteQuebra = 0;              // Linha, Contador: the last value of the counter an item line still prints at
    QByteArray InicioFormulario;       // bytes at the start of every form (printer only)
    bool InicioFormularioNoArquivo = false; // and into the file
    int FolgaItens = 2;                // item lines per form: elqinf - FolgaItens
    int LinhaItens = 32;               // target of the item and message lines
    int LinhaMensagens = 0;            // target of the message lines when it is another (0: LinhaItens)
    int LinhaContinua = 53;            // target of the continuation mark
    QString LinhaAposItens;            // a line on the next line after the last item, before the message lines, which
                                       // the break rule neither tests nor counts (none: no line)
    QString ContinuaItens;             // the mark when an item opens the next form (none: no mark line)
    QString ContinuaMensagens;         // the mark when a message line does
    bool ContagemAntesDoEditor = false; // a "<Arquivo>" run shows its count once the file is written, before the
                                        // editor opens it (otherwise after)
    bool ContagemNotasFiscais = true;  // "Foi impressa 1 Nota Fiscal." / "Foram impressas n Notas Fiscais.";
                                       // otherwise "Foi impressa uma" / "Foram impressas n"
    bool CFOPsDistintos = true;        // the CFOP text counts the distinct CFOPs (else the item rows with one)
    bool AgruparItens = false;         // items of grouped products print as one line per group (AgruparItens)
    bool LinhasMensagem = true;        // the message lines after the items (invoice forms; not the order slips)
    TOpcoesMensagens Mensagens;
    QString SQLCliente;                // :0 nfparcod
    QString SQLParcelas;               // :0..:3 nfnum, nfserie, nfparcod, nfempparcod (none: a form without them)
    QString SQLItens;                  // the same; the engine checks every nfi row is in it
    QString SQLPedido;                 // :0 nfippcod of the first item, :1 nfempparcod; its columns as values
    bool PedidoDoUltimoItem = false;   // SQLPedido reads the order of the last item instead
    TTransportadoraFormulario Transportadora = TTransportadoraFormulario::Carga;
};

struct TDeclaracaoFormulario {
    TRegrasFormulario Regras;
    std::vector<TCampoFormulario> Campos;
    // The layout's values for the whole run (from the first invoice of the list) and per invoice, into Valores.
    std::function<void(TNotaFormulario&)> PrepararExecucao = {};
    std::function<void(TNotaFormulario&)> PrepararNota = {};
    // Values of each form, as it opens (the items at the item that opens it; the first item on the first form).
    std::function<void(TNotaFormulario&)> PrepararFormulario = {};
    // The layout's change to its message lines (a line in their place, lines before them), after they are built.
    std::function<void(TNotaFormulario&, QStringList&)> AjustarMensagens = {};
    // The lines an item line takes (the items at it), when some item prints lines under it (TPaginacao).
    std::function<int(TNotaFormulario&)> LinhasDoItem = {};
    // Lines the invoice's total counts beyond its item and message lines (after LinhasItens).
    std::function<int(TNotaFormulario&)> LinhasExtras = {};
    // The invoice's item lines in their order, when they are not every row of the item query once (a summary line
    // first, rows as another block's lines, rows left out); each counts as an item line in the break rule.
    std::function<QList<TLinhaItemFormulario>(TNotaFormulario&)> LinhasItens = {};
};

// A sister layout's difference: the rows of that name replaced by `Novos` where the first of them stood (none:
// left out).
void SubstituirCampos(TDeclaracaoFormulario& Layout, const char* Nome, std::vector<TCampoFormulario> Novos = {});
// A row with its name.
TCampoFormulario Nomeado(const char* Nome, TCampoFormulario Campo);

// Runs a layout over the dispatcher's selection to `Impressora` (a listed port or "<Arquivo>"). Before anything is
// written: an invoice whose layout has no el row or an elqinf below FolgaItens + 1 (forms that break by their
// capacity), or an item the item statement
// does not find, ends the run with a message naming it; a port not listed is refused (EPortaRecusada). With
// `MostrarContagem` the count message at the end. Errors of the output or the database end the run unmarked.
void ImprimirFormularioTexto(const TDeclaracaoFormulario& Layout, const TSelecaoLayout& Selecao,
                             const QString& Observacao, const QString& Impressora, bool MostrarContagem);

// The print time of the runs; by default the server's clock. Tests set their own; an empty function restores it.
void DefinirRelogioFormularios(std::function<QDateTime()> Relogio);

// Field helpers: a value of a query's current row formatted by a number mask ("000000", "#,##0.00"), a date as
// "dd/MM/yyyy", or as text.
QString FormatarCampo(const TField& Campo, const char* Mascara);
QString DataCampo(const TField& Campo);

} // namespace tavoren
