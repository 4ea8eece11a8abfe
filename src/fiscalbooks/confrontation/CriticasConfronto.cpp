/*
 * Compares a fiscal book read from a file with the entries of the database for the same month and
 * writes the differences as a fixed-width text report on the desktop. ExecutarConfrontoFiscal
 * drives it: the file is read first because its period decides what is read from the database,
 * then one of the two comparisons fills the lists of TCriticasConfronto, and GravarCriticas saves
 * and opens the text. The comparisons store finished table lines, so the row functions and the
 * headings in TextoCriticas must keep the same column widths. The RTF path has its own row layout,
 * matching and rules of difference.
 */
#include "CriticasConfronto.h"

#include "LeitoresBanco.h"

#include "framework/data/EInOutError.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QDesktopServices>
#include <QSaveFile>
#include <QUrl>

#include <set>
#include <vector>

namespace tavoren {

namespace {

// C, D, V and N make the report's cells. The rulers count each cell as exactly largura characters,
// so a new column has to be added to the row, the heading and the ruler width together.
QString C(const QString& texto, int largura) { return AlinharTexto(texto, largura, u'c', false); }
QString D(const QString& texto, int largura) { return AlinharTexto(texto, largura, u'd', false); }
QString V(double valor) { return FormatFloat(QStringLiteral("#,##0.00"), valor); }
QString N(int valor) { return QString::number(valor); }
// Whether two amounts differ to the cent, or as the report prints them. Most of a month's are equal to the bit and
// need neither rounding nor writing.
bool Centavos(double a, double b) { return a != b && ArredondarDuasCasas(a) != ArredondarDuasCasas(b); }
// Compares the printed texts, so 10.001 and 10.004 count as equal because both print with the same
// two decimals.
bool Impressos(double a, double b) { return a != b && V(a) != V(b); }

// The six amount cells take 76 characters and the bars between them 5, 81 in all, plus the closing
// bar. Every row layout ends with this block.
QString Valores(const TLancamentoLivro& l)
{
    return D(V(l.valorContabil), 15) + u'|' + D(V(l.baseIcms), 13) + u'|' + D(V(l.aliquota), 5) + u'|'
           + D(V(l.icms), 13) + u'|' + D(V(l.isento), 15) + u'|' + D(V(l.outros), 15) + u'|';
}

QString Separador(int largura) { return u'|' + RepetirCaractere(u'-', largura) + u'|'; }

bool DivergePrn(const TLancamentoLivro& f, const TLancamentoLivro& d)
{
    return Centavos(f.valorContabil, d.valorContabil) || Centavos(f.baseIcms, d.baseIcms) || Centavos(f.icms, d.icms)
           || (f.isento > 0 && Centavos(f.isento, d.isento)) || (f.outros > 0 && Centavos(f.outros, d.outros))
           || f.aliquota != d.aliquota;
}

// Stricter than DivergePrn: besides the amounts it compares company, partner, CFOP, series, day,
// state and status.
bool DivergeRtf(const TLancamentoLivro& f, const TLancamentoLivro& d, TChaveLancamento chave)
{
    const bool itens = chave == TChaveLancamento::Saidas;
    // With "EX" on either side the amounts are left out and only the identifying fields count. The
    // statuses must still match, so "EX" on one side alone is a difference. The partner counts
    // only under the Saidas key.
    if (f.situacao == QLatin1String("EX") || d.situacao == QLatin1String("EX"))
        return !(f.empresa == d.empresa && f.serie == d.serie && f.situacao == d.situacao
                 && (!itens || f.parceiro == d.parceiro));
    // The rate is compared only under the Saidas key; under the other key two entries may differ
    // in rate and still be equal.
    const bool iguais = !Impressos(f.valorContabil, d.valorContabil) && !Impressos(f.baseIcms, d.baseIcms)
                        && !Impressos(f.icms, d.icms) && (!(f.isento > 0) || !Impressos(f.isento, d.isento))
                        && (!(f.outros > 0) || !Impressos(f.outros, d.outros)) && f.empresa == d.empresa
                        && f.parceiro == d.parceiro && f.codigoCfop == d.codigoCfop && f.serie == d.serie
                        && f.diaDocumento == d.diaDocumento && f.siglaUf == d.siglaUf && f.situacao == d.situacao
                        && (!itens || f.aliquota == d.aliquota);
    return !iguais;
}

} // namespace

// Between its outer bars the row has 53 characters of document cells, 6 bars and the 81 of
// Valores, 140 in all, which is the ruler width used with it.
QString LinhaCompleta(const QString& rotulo, const TLancamentoLivro& l)
{
    return u'|' + C(rotulo, 6) + u'|' + C(l.TextoNumero(), 9) + u'|' + C(l.serie, 5) + u'|' + C(N(l.parceiro), 11)
           + u'|' + C(l.cnpj, 18) + u'|' + C(N(l.codigoCfop), 4) + u'|' + Valores(l);
}

// Adds day, state and status, three cells of 4 with a bar each, to LinhaCompleta: 140 + 15 = 155.
QString LinhaCompletaRTF(const QString& rotulo, const TLancamentoLivro& l)
{
    return u'|' + C(rotulo, 6) + u'|' + C(l.TextoNumero(), 9) + u'|' + C(l.serie, 5) + u'|' + C(N(l.diaDocumento), 4)
           + u'|' + C(l.siglaUf, 4) + u'|' + C(l.situacao, 4) + u'|' + C(N(l.parceiro), 11) + u'|' + C(l.cnpj, 18)
           + u'|' + C(N(l.codigoCfop), 4) + u'|' + Valores(l);
}

// LinhaCompleta without the label cell and its bar, hence 133 instead of 140. An entry missing on
// one side has no pair to tell apart.
QString LinhaCurta(const TLancamentoLivro& l)
{
    return u'|' + C(l.TextoNumero(), 9) + u'|' + C(l.serie, 5) + u'|' + C(N(l.parceiro), 11) + u'|' + C(l.cnpj, 18)
           + u'|' + C(N(l.codigoCfop), 4) + u'|' + Valores(l);
}

// Two passes: the first looks up each file entry in the database, the second looks for database
// entries the file lacks. A match does not use up the entry found, so repeated file entries with
// one key can all pair with the same database entry. New lines are appended to criticas.
void CompararLancamentos(const TListaLancamentos& arquivo, const TListaLancamentos& banco, TChaveLancamento chave,
                         TCriticasConfronto& criticas)
{
    const QString rotulo = QLatin1String(kRotuloBanco);
    for (int i = 0; i < arquivo.Quantidade(); ++i) {
        const TLancamentoLivro& f = arquivo.Item(i);
        if (const TLancamentoLivro* d = LocalizarLancamento(banco, chave, f)) {
            if (DivergePrn(f, *d))
                criticas.Divergencias << LinhaCompleta(QStringLiteral("Arq"), f) << LinhaCompleta(rotulo, *d)
                                      << Separador(140);
        } else {
            criticas.FaltaSistema << LinhaCurta(f) << Separador(133);
        }
    }
    for (int i = 0; i < banco.Quantidade(); ++i) {
        const TLancamentoLivro& d = banco.Item(i);
        if (!LocalizarLancamento(arquivo, chave, d))
            criticas.FaltaArquivo << LinhaCurta(d) << Separador(133);
    }
}

// Like CompararLancamentos, but with the approximate search, and a file record may cover a range
// of numbers. Such a record is compared with the sum of the database entries found in its range.
void CompararLancamentosRTF(const TContextoConfronto& contexto, const TListaLancamentos& arquivo,
                            const TListaLancamentos& banco, TChaveLancamento chave, TCriticasConfronto& criticas)
{
    contexto.Informar(1, QStringLiteral("Confrontando Arquivos..."));
    const QString rotulo = QLatin1String(kRotuloBanco);
    // The database's entries a range record took: they are in the file.
    std::set<const TLancamentoLivro*> somados;
    for (int i = 0; i < arquivo.Quantidade(); ++i) {
        const TLancamentoLivro& f = arquivo.Item(i);
        contexto.Informar(2, f.TextoNumero());
        const TLancamentoLivro* d = nullptr;
        // Declared outside the range branch because d may point to it until the end of this turn
        // of the loop.
        TLancamentoLivro soma;
        if (f.numeroFinal > f.numero) {
            std::vector<const TLancamentoLivro*> achados;
            std::set<const TLancamentoLivro*> vistos;
            // The search model keeps the record's other fields and drops the final number, so each
            // step looks for a single document.
            TLancamentoLivro modelo = f;
            modelo.numeroFinal = 0;
            // The counter is wider than the int it is cast to, so it can step past the last number
            // without overflow.
            for (qint64 n = f.numero; n <= f.numeroFinal; ++n) {
                modelo.numero = int(n);
                if (const TLancamentoLivro* e = LocalizarLancamentoAproximado(banco, chave, modelo))
                    if (vistos.insert(e).second)
                        achados.push_back(e);
            }
            // With nothing found in the whole range d stays null and the record goes to the
            // missing list.
            if (!achados.empty()) {
                // Fields that are not summed, such as rate, series and partner, come from the
                // first entry found. Example: for the range 100 to 102 with 50.00 under 100 and
                // 30.00 under 102, the sum is 80.00 and 101 adds nothing.
                soma = *achados.front();
                soma.numero = f.numero;
                soma.numeroFinal = f.numeroFinal;
                soma.valorContabil = soma.baseIcms = soma.icms = soma.isento = soma.outros = 0;
                for (const TLancamentoLivro* e : achados) {
                    soma.valorContabil += e->valorContabil;
                    soma.baseIcms += e->baseIcms;
                    soma.icms += e->icms;
                    soma.isento += e->isento;
                    soma.outros += e->outros;
                    somados.insert(e);
                }
                d = &soma;
            }
        } else {
            d = LocalizarLancamentoAproximado(banco, chave, f);
        }
        if (!d)
            criticas.FaltaSistema << LinhaCurta(f) << Separador(133);
        else if (DivergeRtf(f, *d, chave))
            criticas.Divergencias << LinhaCompletaRTF(QStringLiteral("Arq"), f) << LinhaCompletaRTF(rotulo, *d)
                                  << Separador(155);
    }
    for (int i = 0; i < banco.Quantidade(); ++i) {
        const TLancamentoLivro& d = banco.Item(i);
        // Entries already summed are recognised by address, which relies on the search returning
        // pointers to the list's own items. Without this test, a document inside a range could be
        // listed as absent from the file.
        if (!somados.count(&d) && !LocalizarLancamentoAproximado(arquivo, chave, d))
            criticas.FaltaArquivo << LinhaCurta(d) << Separador(133);
    }
}

// Builds the whole report in memory. The title bands are 143 wide: a 140 ruler, its two bars and
// the leading blank.
QString TextoCriticas(TTipoCritica tipo, const TPeriodoConfronto& periodo, const TCriticasConfronto& criticas)
{
    QStringList s;
    const bool entradas = tipo == TTipoCritica::Entradas;
    const bool rtf = tipo == TTipoCritica::SaidasRTF;
    s << RepetirCaractere(u'=', 143)
      << C(entradas ? QStringLiteral("ANALISE DAS NOTAS DE ENTRADA") : QStringLiteral("ANALISE DAS NOTAS DE SAIDA"), 143)
      << QStringLiteral("Período avaliado: ") + periodo.Inicio.toString(QStringLiteral("dd/MM/yyyy")) + " ate "
             + periodo.Fim.toString(QStringLiteral("dd/MM/yyyy"))
      << QStringLiteral("Críticas:") << RepetirCaractere(u'=', 143);

    const QString valores = C(QStringLiteral("Val.Contab."), 15) + u'|' + C(QStringLiteral("Base ICMS"), 13) + u'|'
                            + C(QStringLiteral("Aliq"), 5) + u'|' + C(QStringLiteral("ICMS"), 13) + u'|'
                            + C(QStringLiteral("Isento"), 15) + u'|' + C(QStringLiteral("Outros"), 15) + u'|';
    const QString documento = C(QStringLiteral("Parceiro"), 11) + u'|' + C(QStringLiteral("CNPJ"), 18) + u'|'
                              + C(QStringLiteral("CFOP"), 4) + u'|' + valores;
    // Writes one titled table, or nothing when it has no lines. cabecalho brings its own closing
    // bar but not the opening one, and each line is moved one blank to the right to meet the " |"
    // of the rulers.
    const auto secao = [&](const QStringList& linhas, int largura, const QString& titulo, const QString& cabecalho) {
        if (linhas.isEmpty())
            return;
        const QString traco = QStringLiteral(" |") + RepetirCaractere(u'-', largura) + u'|';
        s << QStringLiteral(" ") << traco << QStringLiteral(" |") + C(titulo, largura) + u'|' << traco
          << QStringLiteral(" |") + cabecalho << traco;
        for (const QString& l : linhas)
            s << u' ' + l;
    };
    const QString nota = C(QStringLiteral("Nota"), 9) + u'|' + C(QStringLiteral("Serie"), 5) + u'|';
    const int largura = rtf ? 155 : 140;
    secao(criticas.Divergencias, largura, QStringLiteral("DIVERGENCIA DE VALORES"),
          QString(6, u' ') + u'|' + nota
              + (rtf ? C(QStringLiteral("Dia"), 4) + u'|' + C(QStringLiteral("UF"), 4) + u'|' + C(QStringLiteral("Sta"), 4)
                           + u'|'
                     : QString())
              + documento);
    secao(criticas.FaltaSistema, 133,
          tipo == TTipoCritica::Saidas ? QStringLiteral("NOTA NAO ENCONTRADA NO TAVOREN")
                                       : QStringLiteral("NOTA NAO ENCONTRADA NO SISTEMA"),
          nota + documento);
    secao(criticas.FaltaArquivo, 133, QStringLiteral("NOTA NAO ENCONTRADA NO ARQUIVO"), nota + documento);
    if (!criticas.NaoReconhecidos.isEmpty()) {
        QStringList linhas;
        // These records were never split into fields, so they are shown as raw text in one wide
        // cell.
        for (const QString& r : criticas.NaoReconhecidos)
            linhas << u'|' + AlinharTexto(r, 133, u'e', false) + u'|';
        secao(linhas, 133, QStringLiteral("REGISTROS NAO RECONHECIDOS NO ARQUIVO (NAO CONFRONTADOS)"),
              AlinharTexto(QStringLiteral("Linha do arquivo e conteudo do registro"), 133, u'e', false) + u'|');
    }
    s << QStringLiteral(" ") << C(QStringLiteral("================= FIM ================="), 143);
    // Lines are joined with CR LF, and the last one gets its own ending too.
    return s.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

// Both kinds of exit report share one file name, so a new run replaces the earlier exit report
// whichever layout it used. A missing folder or a failed write throws EInOutError.
QString GravarCriticas(const TContextoConfronto& contexto, TTipoCritica tipo, const TPeriodoConfronto& periodo,
                       const TCriticasConfronto& criticas)
{
    if (tipo == TTipoCritica::SaidasRTF) {
        contexto.Informar(1, QStringLiteral("Imprimindo Críticas"));
        contexto.Informar(2, QString());
    }
    const QString pasta = ObterPastaDesktop();
    if (pasta.isEmpty())
        throw EInOutError("Não foi possível encontrar a pasta da área de trabalho para gravar as críticas.");
    const QString caminho = pasta
                            + (tipo == TTipoCritica::Entradas ? QStringLiteral("/Critica - Notas de Entrada.txt")
                                                              : QStringLiteral("/Critica - Notas de Saida.txt"));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the previous report as it was.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(TextoWindows1252(TextoCriticas(tipo, periodo, criticas))) < 0
        || !arquivo.commit())
        throw EInOutError(("Não foi possível gravar o arquivo \"" + caminho + "\": " + arquivo.errorString()).toStdString());
    // Opening the viewer is an extra: its result is not checked, and the path is returned either
    // way.
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
    return caminho;
}

// The layout matters for exits only; entries have a single reader. Errors in the choice or the
// period are thrown before the database is read.
TResultadoConfronto ExecutarConfrontoFiscal(const TContextoConfronto& contexto, TLadoConfronto lado,
                                            TLayoutConfronto layout, const QString& caminho)
{
    if (caminho.trimmed().isEmpty())
        throw EConfrontoFiscal(QStringLiteral("Escolha o arquivo do livro fiscal a confrontar."));
    TResultadoConfronto resultado;
    TListaLancamentos arquivo, banco;
    const bool prn = layout == TLayoutConfronto::Prn;
    TLeituraLivro leitura;
    if (lado == TLadoConfronto::Entradas) {
        leitura = LerArquivoEntradas(contexto, caminho, arquivo);
    } else if (prn) {
        leitura = LerArquivoSaidas(contexto, caminho, arquivo);
    } else {
        // For RTF exits the layout picks the matching key: with items it is Saidas, otherwise the
        // Entradas key is used although these are exits. The same choice is made again for the
        // database below, and the two must agree or the lists would not be matched on the same
        // terms.
        leitura = LerArquivoSaidasRTF(contexto, caminho,
                                      layout == TLayoutConfronto::RtfItens ? TChaveLancamento::Saidas
                                                                           : TChaveLancamento::Entradas,
                                      arquivo);
    }
    // Without the month there is no range to read from the database, so the run stops here. The
    // message names the line that the chosen layout is searched for.
    if (!leitura.Periodo.Definido())
        throw EConfrontoFiscal(
            prn || lado == TLadoConfronto::Entradas
                ? QStringLiteral("Periodo Não Encontrado.\nO arquivo não tem a linha \"FOLHA\" com o mês do livro.")
                : QStringLiteral("Periodo Não Encontrado.\nO arquivo não tem a linha do mês do livro (mm/aaaa)."));
    resultado.Periodo = leitura.Periodo;
    // Records the reader could not interpret take no part in the comparison, so they are carried
    // into the report to be seen.
    resultado.Criticas.NaoReconhecidos = leitura.NaoReconhecidos;
    TTipoCritica tipo;
    if (lado == TLadoConfronto::Entradas) {
        LerBancoEntradas(contexto, leitura.Periodo, banco);
        CompararLancamentos(arquivo, banco, TChaveLancamento::Entradas, resultado.Criticas);
        tipo = TTipoCritica::Entradas;
    } else if (prn) {
        LerBancoSaidas(contexto, leitura.Periodo, banco);
        CompararLancamentos(arquivo, banco, TChaveLancamento::Saidas, resultado.Criticas);
        tipo = TTipoCritica::Saidas;
    } else {
        const TChaveLancamento chave =
            layout == TLayoutConfronto::RtfItens ? TChaveLancamento::Saidas : TChaveLancamento::Entradas;
        LerBancoSaidasRTF(contexto, leitura.Periodo, chave, banco);
        CompararLancamentosRTF(contexto, arquivo, banco, chave, resultado.Criticas);
        tipo = TTipoCritica::SaidasRTF;
    }
    resultado.Relatorio = GravarCriticas(contexto, tipo, leitura.Periodo, resultado.Criticas);
    return resultado;
}

} // namespace tavoren
