/*
 * Turns a list of products into print jobs on a label printer or into a text file. A run first
 * checks its input, loads the layout with its texts, bar codes and boxes, and reads the product
 * rows from the layout's view; it opens the port only after these steps have passed. Nested loops
 * then walk copies of the run, strips of labels, columns and layout elements, with the component
 * VUVuETQ1 as the shared state they write to. A guard object resets that component on every way
 * out, exceptions included. EscolherSaida is called beforehand by the screens to obtain the port
 * and the number of copies.
 */
#include "UnDMEtiqueta.h"

#include "ViewEtiqueta.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <stdexcept>

namespace tavoren {

namespace {

void escrever(QPlainTextEdit* Memo, const QString& Linha)
{
    // Callers may run without a memo. The repaint is immediate because the run keeps the
    // user-interface thread busy, and a merely scheduled update would show only after the last
    // label.
    if (!Memo)
        return;
    Memo->appendPlainText(Linha);
    Memo->repaint();
}

// The labels of a product: the quantity of the last item naming it, 1 when none does.
int copiasDe(const QList<TZebraItem*>& Lista, const QString& Codigo)
{
    // The codes are compared as text, so an item should write its code the way procod reads back:
    // an item "007" does not match "7" and leaves the count at 1.
    int copias = 1;
    for (const TZebraItem* i : Lista)
        if (i && i->Codigo.trimmed() == Codigo)
            copias = i->Quantidade;
    return copias;
}

// Reads the view's column named by a layout element. A missing column throws, and since each text
// and bar code element is resolved while the first label is built, that happens before the first
// Imprimir; the screens catch it and show the message.
QString texto(TDataSet& Dados, const QString& Coluna, const QString& View)
{
    TField* f = Dados.FindField(Coluna.trimmed());
    if (!f)
        throw std::runtime_error(
            QStringLiteral("A view %1 não tem a coluna %2.").arg(View, Coluna.trimmed()).toStdString());
    return f->AsString();
}

} // namespace

// Starting values only: a run always sets the port again, but changes the model only when the
// layout holds a valid one.
TDMEtiqueta::TDMEtiqueta(QObject* Dono) : QObject(Dono)
{
    VUVuETQ1.SetModelo(etqEpl2);
    VUVuETQ1.SetPorta(QStringLiteral("LPT1"));
}

bool TDMEtiqueta::EscolherSaida(int Layout, QString& Porta, int& Copias)
{
    // A layout without a port gives an empty text here, so no printer is suggested.
    const QString propria =
        AbrirConsultaValor(QStringLiteral("select leporta from layetiq where lecod = :0"), Layout).toString().trimmed();
    const QVariant escolha =
        MostrarEscolhaImpressora(QStringLiteral("Etiquetas do layout %1:").arg(Layout), propria);
    if (!escolha.isValid() || escolha.toList().isEmpty())
        return false;
    Porta = escolha.toList().value(0).toString();
    // The answer is a list with the port at position 0 and the copies at position 3; a missing or
    // zero count becomes 1. Both outputs stay untouched when the choice is given up.
    Copias = std::max(1, escolha.toList().value(3).toInt());
    return true;
}

void TDMEtiqueta::ImprimirEtiquetas(int Layout, const QList<TZebraItem*>& Lista, int Intervalo, QPlainTextEdit* Memo,
                                    const QString& Porta, int Copias)
{
    if (Memo)
        Memo->clear();
    if (Layout <= 0) {
        MostrarMensagem(QStringLiteral("Selecione um Layout de Etiqueta."), tmInformacao);
        return;
    }
    // The codes as one bound array, in the list's order; a code that is no number names no product.
    QStringList codigos;
    // Null items and codes that are not positive numbers are skipped, and a repeated code is kept
    // once, at its first place. Rewriting each code from its number also leaves nothing but digits
    // for the array built below.
    for (const TZebraItem* i : Lista) {
        const qlonglong codigo = i ? i->Codigo.trimmed().toLongLong() : 0;
        if (codigo > 0 && !codigos.contains(QString::number(codigo)))
            codigos << QString::number(codigo);
    }
    // Only a list without items stops here. A list whose codes were all skipped goes on with an
    // empty array, matches no row and ends at the message about the view.
    if (Lista.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe os registros que serão impressos."), tmInformacao);
        return;
    }

    TQuery layout(QStringLiteral("select * from layetiq where lecod = :0"));
    layout.Open(Layout);
    if (layout.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Layout de Etiqueta %1 não encontrado.").arg(Layout), tmAdvertencia);
        return;
    }
    // The elements are keyed by company and layout code; the company is taken from the row just
    // read, not from the session.
    const QVariantList chave{layout[u"leempparcod"].AsInteger(), layout[u"lecod"].AsInteger()};
    TQuery textos(QStringLiteral("select * from layetiq_it where itempparcod =:0 and itlecod =:1"));
    TQuery barras(QStringLiteral("select * from layetiq_icb where icbempparcod =:0 and icblecod =:1"));
    TQuery caixas(QStringLiteral("select * from layetiq_icx where icxempparcod =:0 and icxlecod =:1"));
    textos.Open(chave);
    barras.Open(chave);
    caixas.Open(chave);

    const QString nomeView = layout[u"leview"].AsString().trimmed();
    // A relation name cannot be a bound parameter, so it is joined into the SQL text, and only the
    // name returned by ViewEtiqueta is used for that. The stored name serves for messages alone.
    const QString view = ViewEtiqueta(nomeView);
    if (view.isEmpty()) {
        MostrarMensagem(QStringLiteral("View ") + nomeView + QStringLiteral(" não existe."), tmAdvertencia);
        return;
    }
    // An array literal bound twice, once to filter and once to sort. With codes 12 and 7 it is
    // {12,7}: array_position gives 1 for product 12 and 2 for product 7, so 12 prints first
    // although its code is higher.
    const QString lista = u'{' + codigos.join(u',') + u'}';
    TQuery dados(QStringLiteral("select * from ") + view
                 + QStringLiteral(" where procod = any(cast(:0 as bigint[])) "
                                  "order by array_position(cast(:1 as bigint[]), cast(procod as bigint))"));
    dados.Open(QVariantList{lista, lista});
    if (dados.IsEmpty()) {
        MostrarMensagem(QStringLiteral("A view: ") + nomeView
                            + QStringLiteral(" não trouxe nenhum dos produtos selecionados."),
                        tmAdvertencia);
        return;
    }

    TVUVuETQ& etq = VUVuETQ1;
    const int modelo = layout[u"lemodelo"].AsInteger();
    // A number outside the enum's range is not cast; the component then keeps the model it already
    // had.
    if (modelo >= etqNenhum && modelo <= etqEpl2)
        etq.SetModelo(TVUVuETQModelo(modelo));
    // A port given by the caller wins over the layout's own; blanks count as not given.
    const QString porta = Porta.trimmed().isEmpty() ? layout[u"leporta"].AsString().trimmed() : Porta.trimmed();
    const bool arquivo = porta == QLatin1String(kPortaArquivo);
    QByteArray conteudo;
    if (arquivo) {
        // The label printer's commands as they would reach it, one byte a character.
        etq.Destino = [&conteudo](const QString& t) { conteudo += t.toLatin1(); };
        etq.SetPorta(QString());
    } else {
        VerificarPortaImpressao(porta);
        etq.SetPorta(porta);
    }

    // A layout without columns still prints one label a row.
    const int colunas = qMax(1, layout[u"lecolunas"].AsInteger());
    const int distancia = layout[u"le_dif_colunas"].AsInteger();
    int contador = 1;
    int copias = copiasDe(Lista, dados[u"procod"].AsString().trimmed());
    escrever(Memo, QStringLiteral("Item: ") + dados[u"procod"].AsString());
    escrever(Memo, QStringLiteral("Num. Cópias: ") + QString::number(copias));

    // Its destructor also runs when an element throws halfway, so the port is closed and neither
    // the pacing nor the callback stays behind in the component, which outlives the run.
    struct Fim {
        TVUVuETQ& etq;
        ~Fim()
        {
            etq.Device().SendBytesInterval = 0;
            etq.Desativar();
            etq.Destino = nullptr;
        }
    } fim{etq};
    etq.Device().SendBytesInterval = qMax(0, Intervalo);
    etq.SetLimparMemoria(true);
    etq.Ativar();

    // Each copy repeats the whole list, not each label: products A and B with two copies come out
    // as A B A B. The rows are rewound and the counters restarted because the previous copy ended
    // past the last row.
    for (int copia = 0; copia < std::max(1, Copias); ++copia) {
        dados.First();
        contador = 1;
        copias = copiasDe(Lista, dados[u"procod"].AsString().trimmed());
        // The first copy's lines were already written before the port was opened.
        if (copia > 0) {
            escrever(Memo, QStringLiteral("Item: ") + dados[u"procod"].AsString());
            escrever(Memo, QStringLiteral("Num. Cópias: ") + QString::number(copias));
        }
        while (!dados.Eof()) {
            etq.IniciarEtiqueta();
            // One turn of the outer loop is one strip. With 2 columns, A wanting 2 labels and B
            // wanting 1, the first strip holds A A and the second B alone; the end of the rows
            // stops a strip early.
            for (int c = 1; c <= colunas && !dados.Eof(); ++c) {
                // Only horizontal positions move: with a distance of 280, columns 1, 2 and 3 are
                // shifted by 0, 280 and 560.
                const int deslocamento = distancia * (c - 1);
                // The element sets are read again for each label, hence the rewind. Orientations
                // are clamped to 0 to 3 before the cast, so a bad stored value still gives a
                // defined one.
                for (textos.First(); !textos.Eof(); textos.Next())
                    etq.ImprimirTexto(TVUVuETQOrientacao(qBound(0, textos[u"itorientacao"].AsInteger(), 3)),
                                      textos[u"itfonte"].AsInteger(), textos[u"itmultiplicadorh"].AsInteger(),
                                      textos[u"itmultiplicadorv"].AsInteger(), textos[u"itvertical"].AsInteger(),
                                      textos[u"ithorizontal"].AsInteger() + deslocamento,
                                      texto(dados, textos[u"itcampo"].AsString(), nomeView),
                                      textos[u"itsubfonte"].AsInteger(),
                                      textos[u"itimprimirreverso"].AsString() == QLatin1String("s"));
                for (barras.First(); !barras.Eof(); barras.Next())
                    etq.ImprimirBarras(TVUVuETQOrientacao(qBound(0, barras[u"icborientacao"].AsInteger(), 3)),
                                       barras[u"icbtipobarras"].AsString().trimmed(),
                                       QString::number(barras[u"icblargurabarralarga"].AsInteger()),
                                       QString::number(barras[u"icblargurabarrafina"].AsInteger()),
                                       barras[u"icbvertical"].AsInteger(),
                                       barras[u"icbhorizontal"].AsInteger() + deslocamento,
                                       texto(dados, barras[u"icbcampo"].AsString(), nomeView),
                                       barras[u"icbalturacodbarras"].AsInteger(),
                                       barras[u"icbexibecodigo"].AsString() == QLatin1String("S") ? becSIM : becNAO);
                for (caixas.First(); !caixas.Eof(); caixas.Next())
                    etq.ImprimirCaixa(caixas[u"icxvertical"].AsInteger(),
                                      caixas[u"icxhorizontal"].AsInteger() + deslocamento,
                                      caixas[u"icxlargura"].AsInteger(), caixas[u"icxaltura"].AsInteger(),
                                      caixas[u"icxespessuravertical"].AsInteger(),
                                      caixas[u"icxespessurahorizontal"].AsInteger(), 0);
                escrever(Memo, QStringLiteral("==========================================="));
                // The same row stays current until its labels are done, while the column still
                // advances. A quantity of 0 or less fails this test at once, which is why it
                // prints one label.
                if (contador < copias) {
                    ++contador;
                    continue;
                }
                contador = 1;
                dados.Next();
                if (!dados.Eof()) {
                    // The count belongs to the current row, so it is looked up again after each
                    // move, and not past the end, where there is no row to read.
                    copias = copiasDe(Lista, dados[u"procod"].AsString().trimmed());
                    escrever(Memo, QStringLiteral("Item: ") + dados[u"procod"].AsString());
                    escrever(Memo, QStringLiteral("Num. Cópias: ") + QString::number(copias));
                }
            }
            // The strip is asked for once: repeated labels are already laid out one by one by the
            // loop, and a higher number here would multiply them.
            etq.FinalizarEtiqueta(1, etq.Avanco());
            escrever(Memo, QStringLiteral("enviando comando para impressora"));
            etq.Imprimir(1, etq.Avanco());
        }
    }
    // Where the labels went.
    if (arquivo)
        ImprimirTextoEscolhido(QString::fromLatin1(kPortaArquivo), conteudo, QStringLiteral("Etiquetas.txt"));
    else
        AvisarSaida(AvisoEnviadoImpressora(porta, std::max(1, Copias)));
}

} // namespace tavoren
