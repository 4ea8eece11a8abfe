// The emulated printer's readings (Leitura X, Redução Z), management reports, linked receipts, drawer and paper cut.
#include "VUVuECFEmulador.h"

#include "devices/devicelayer/RelogioDispositivo.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

// The width is a minimum: 42 at width 6 gives "000042", while a number with more digits than the
// width comes out whole.
QString digitos(int Valor, int Largura) { return QStringLiteral("%1").arg(Valor, Largura, 10, QLatin1Char('0')); }
QString total(double v) { return FormatFloat(QStringLiteral("###,###,##0.00"), v); }

} // namespace

// Appends the totals section to BufferImpressao without clearing or sending it, so the caller
// empties the buffer and adds its title line first. It prints the day's totals as they stand,
// which is why ReducaoZ calls it before setting them to zero.
void TVUVuECFNaoFiscal::MontarRelatorioTotais()
{
    auto titulo = [&](const char* t) { BufferImpressao << Centralizar(QLatin1String(t), Colunas, u'-'); };
    auto linha = [&](const QString& t) { BufferImpressao << Justificar(t, Colunas); };
    // Rounded to two decimals after each addition, so binary fractions do not build up into a
    // wrong cent. The same sum is printed twice below, as the daily gross sale and as the closing
    // total.
    double vendaBruta = 0;
    for (const auto& a : TabelaAliquotas)
        vendaBruta = Arredonda2(vendaBruta + a.TotalDia);
    // Gives zero for a position the table does not have, so a table with fewer than three rates
    // still prints the three fixed lines.
    auto totalDia = [&](size_t i) { return i < TabelaAliquotas.size() ? TabelaAliquotas[i].TotalDia : 0.0; };

    BufferImpressao << QString(Colunas, u'-');
    titulo(" Contadores ");
    linha(QStringLiteral("Reducoes Z:|") + digitos(ReducoesZ, 4));
    linha(QStringLiteral("Leitura  X:|") + digitos(LeiturasX, 6));
    linha(QStringLiteral("Cancelamentos de Cupom:|") + digitos(CuponsCancelados, 6));
    linha(QStringLiteral("COO do Primeiro Cupom:|") + digitos(COOInicial, 6));
    linha(QStringLiteral("COO do Ultimo Cupom:|") + digitos(COOFinal, 6));
    titulo(" Totalizadores ");
    linha(QStringLiteral("Totalizador Geral:|") + total(GrandeTotal));
    linha(QStringLiteral("Venda Bruta Diaria:|") + total(vendaBruta));
    titulo("Total Vendido por Aliquota");
    linha(QStringLiteral("Substituicao Tributaria (FF)|") + total(totalDia(0)));
    linha(QStringLiteral("Isencao (II)|") + total(totalDia(2)));
    linha(QStringLiteral("Nao Incidencia (NN)|") + total(totalDia(1)));
    // Positions 0, 1 and 2 already have their named lines above, so the loop starts at 3. A
    // non-ISS rate at position 3 prints a line starting with "03|T"; an ISS one has S in place of
    // T.
    for (size_t i = 3; i < TabelaAliquotas.size(); ++i) {
        const auto& a = TabelaAliquotas[i];
        linha(digitos(int(i), 2) + u'|' + (a.ISS ? u'S' : u'T') + FormatFloat(QStringLiteral("#0.00"), a.Aliquota)
              + QStringLiteral("%|") + total(a.TotalDia));
    }
    linha(QStringLiteral("Total Cancelado R$|") + total(CuponsCanceladosTotal));
    linha(QStringLiteral("T O T A L   R$|") + total(vendaBruta));
    titulo(" Relatorio Gerencial ");
    linha(QStringLiteral(" Relatorio Geral:|") + digitos(NumCER, 6));
    titulo("Formas de Pagamento");
    for (const auto& f : TabelaFormasPagamento)
        linha(f.Indice + QStringLiteral("  ") + PadDireita(f.Descricao, 20) + u'|' + total(f.TotalDia));
    titulo("Comprovantes nao Fiscal");
    for (const auto& c : TabelaComprovantes)
        linha(c.Indice + QStringLiteral("  ") + PadDireita(c.Descricao, 20) + u'|' + total(c.TotalDia));
    AdicionarRodape();
}

// Prints the totals and leaves the printer free, without touching the day's totals. When a Leitura
// X is required, the test for opening a coupon is skipped, since this reading is what ends that
// state. In other states a refused test ends the call silently.
void TVUVuECFNaoFiscal::LeituraX()
{
    if (GetEstado() != estRequerX && !TestaPodeAbrirCupom())
        return;
    LimparBuffer();
    BufferImpressao << LinhaExpandida(QStringLiteral("LEITURA X"), false);
    MontarRelatorioTotais();
    // The copy is taken after the report text is built and before any counter changes, so
    // RestaurarCopia can undo all of the changes below if the document does not start.
    GuardarCopia();
    // Read before Estado becomes estLivre below, because the call to IniciarDocumento still needs
    // to know which state the reading was asked in.
    const TVUVuECFEstado s = GetEstado();
    EsvaziarCupom();
    ++LeiturasX;
    TotalPago = 0;
    SubTotal = 0;
    Estado = estLivre;
    try {
        // The Leitura X a new day asks for after a Redução Z starts that day.
        IniciarDocumento(s == estRequerZ || s == estRequerX);
    } catch (...) {
        RestaurarCopia();
        throw;
    }
}

// Closes the day: prints the totals, then zeroes them. It is accepted when the printer is free or
// when a Redução Z is due; an already closed day and an open document are refused with separate
// messages before anything changes. The date argument is ignored.
void TVUVuECFNaoFiscal::ReducaoZ(const QDateTime&)
{
    const TVUVuECFEstado s = GetEstado();
    if (s == estBloqueada)
        throw EVUVuECFErro(QStringLiteral("Dia já foi fechado. Redução Z já emitida"));
    if (s != estLivre && s != estRequerZ)
        throw EVUVuECFErro(QStringLiteral("O Estado da Impressora não é \"LIVRE\" Cancele o último Documento"));
    LimparBuffer();
    BufferImpressao << LinhaExpandida(QStringLiteral("REDUCAO Z"), false);
    // Must come before the totals are cleared further down, or the report would print zeros.
    MontarRelatorioTotais();
    GuardarCopia();
    EsvaziarCupom();
    ++ReducoesZ;
    // A reduction that was due belongs to an earlier day, so the printer becomes free and a new
    // movement day starts now. One made while the printer was free closes the current day, and the
    // printer stays blocked.
    if (Estado == estRequerZ) {
        Estado = estLivre;
        DiaMovimento = AgoraDispositivo();
    } else {
        Estado = estBloqueada;
    }
    // GrandeTotal is not reset, so it runs on across reductions, and neither are ReducoesZ and
    // LeiturasX. NumCER does go back to zero, so the management report count printed in the totals
    // starts again after each reduction.
    TotalPago = SubTotal = CuponsCanceladosTotal = VendaBruta = 0;
    CuponsCancelados = NumCER = 0;
    for (auto& a : TabelaAliquotas)
        a.TotalDia = 0;
    for (auto& f : TabelaFormasPagamento)
        f.TotalDia = 0;
    for (auto& c : TabelaComprovantes)
        c.TotalDia = 0;
    // A failed start puts back the totals, counters and state from the copy, so the day is not
    // left closed with its figures lost.
    try {
        IniciarDocumento(true);
    } catch (...) {
        RestaurarCopia();
        throw;
    }
}

// Opens a management report and leaves Estado at estRelatorio, the state FechaRelatorio looks for.
// It is also allowed while a Redução Z or a Leitura X is due. The report index is ignored, so each
// report gets the same heading.
void TVUVuECFNaoFiscal::AbreRelatorioGerencial(int)
{
    const TVUVuECFEstado s = GetEstado();
    if (s != estLivre && s != estRequerZ && s != estRequerX)
        throw EVUVuECFErro(QStringLiteral("O Estado da Impressora não é \"LIVRE\""));
    // Raised before the snapshot, so that a failed opening keeps its numbers (as a printer that printed them).
    ++NumGNF;
    ++NumGRG;
    ++NumCER;
    LimparBuffer();
    BufferImpressao << Centralizar(QStringLiteral("GNF:") + digitos(NumGNF, 6) + QString(9, u' ') + QStringLiteral("GRG:")
                                       + digitos(NumGRG, 6),
                                   Colunas)
                    << QString(Colunas, u'-') << Centralizar(QStringLiteral("NAO E DOCUMENTO FISCAL"), Colunas)
                    << LinhaExpandida(QStringLiteral("RELATORIO GERENCIAL"), false) << QString();
    GuardarCopia();
    EsvaziarCupom();
    TotalPago = 0;
    SubTotal = 0;
    Estado = estRelatorio;
    try {
        IniciarDocumento(false);
    } catch (...) {
        RestaurarCopia();
        throw;
    }
}

// Wraps the text to the paper width, then turns each line feed into the CR LF pair that is sent.
// The text goes out at once through EnviarTexto and does not pass through BufferImpressao.
void TVUVuECFNaoFiscal::LinhaRelatorioGerencial(const QString& Linha, int)
{
    QString texto = QuebrarLinhas(Linha, Colunas);
    texto.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EnviarTexto(texto);
}

void TVUVuECFNaoFiscal::LinhaCupomVinculado(const QString& Linha) { LinhaRelatorioGerencial(Linha, 0); }

// Opens a receipt tied to a payment of the last coupon. The checks all come before the counters
// rise, so a refused call uses up no number. The third argument is ignored.
void TVUVuECFNaoFiscal::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString&,
                                           double Valor)
{
    if (COO.trimmed().isEmpty())
        throw EVUVuECFErro(QStringLiteral("COO inválido"));
    if (GetEstado() != estLivre)
        throw EVUVuECFErro(QStringLiteral("O Estado da Impressora não é \"LIVRE\""));
    if (PagamentosCupom.empty())
        throw EVUVuECFErro(QStringLiteral("Ultimo Documento não é Cupom"));
    // Padded on the left with zeros, so "123" prints as "000123".
    const QString coo = PadEsquerda(COO.trimmed(), 6, u'0');
    const int posicao = PosicaoFormaPagamento(CodFormaPagto);
    if (posicao < 0)
        throw EVUVuECFErro(QStringLiteral("Posição de Pagamento: ") + CodFormaPagto + QStringLiteral(" inválida"));
    const auto& forma = TabelaFormasPagamento[size_t(posicao)];
    bool usada = false;
    // One payment made with this form is enough. A form that exists in the table but did not pay
    // the last coupon is refused below.
    for (const auto& p : PagamentosCupom)
        usada = usada || p.PosFPG == posicao;
    if (!usada)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento: ") + forma.Descricao
                           + QStringLiteral(" não foi utilizada no Cupom anterior"));
    const QString descricao = forma.Descricao;
    ++NumGNF;
    ++NumCDC;
    LimparBuffer();
    auto dinheiro = [](double v) { return FormatFloat(QStringLiteral("##,###,##0.00"), v); };
    // The last coupon's value, kept in memory and in the state file until the next document starts (the snapshot
    // holds it too, but only while the program that took it runs).
    BufferImpressao << Centralizar(QStringLiteral("GNF:") + digitos(NumGNF, 6) + QString(9, u' ') + QStringLiteral("CDC:")
                                       + digitos(NumCDC, 6),
                                   Colunas)
                    << QString() << Centralizar(QStringLiteral("COMPROVANTE NAO FISCAL VINCULADO"), Colunas) << QString()
                    << Justificar(QStringLiteral("COO do documento de compra:|") + coo, Colunas)
                    << Justificar(QStringLiteral("VALOR TOTAL DA COMPRA   R$:|") + dinheiro(SubTotal), Colunas)
                    << Justificar(PadDireita(descricao, 23) + QStringLiteral(" R$:|") + dinheiro(Valor), Colunas)
                    << QString();
    // Taken after the heading has used SubTotal and before SubTotal is cleared, so a failed start
    // gives the coupon's value back. NumGNF and NumCDC were raised earlier and therefore keep
    // their new values.
    GuardarCopia();
    EsvaziarCupom();
    TotalPago = 0;
    SubTotal = 0;
    Estado = estRelatorio;
    try {
        IniciarDocumento(false);
    } catch (...) {
        RestaurarCopia();
        throw;
    }
}

// Prints the footer and frees the printer. With no report open it does nothing, so a second call
// is harmless.
void TVUVuECFNaoFiscal::FechaRelatorio()
{
    if (GetEstado() != estRelatorio)
        return;
    LimparBuffer();
    AdicionarRodape();
    ImprimirBuffer();
    Estado = estLivre;
    // The state goes back to estRelatorio when it cannot be saved, so memory does not say the
    // report is closed while the file still has it open, and a later call is not ignored.
    try {
        SalvarEstado();
    } catch (...) {
        Estado = estRelatorio;
        throw;
    }
}

// The command is looked up on first use and then kept in memory, so a later change to the file is
// not seen while the kept value is not empty. A key present in the file wins over the built-in ESC
// sequence.
void TVUVuECFNaoFiscal::AbreGaveta()
{
    if (Comando_Abrir_Gaveta.isEmpty()) {
        const IniFile ini = ArquivoEstado().Ler();
        const QString chave = QStringLiteral("Comando_Abrir_Gaveta");
        Comando_Abrir_Gaveta =
            ini.valueExists(QStringLiteral("Impressora"), chave)
                ? DecodificarComando(ini.readString(QStringLiteral("Impressora"), chave))
                : QString(QChar(27)) + QChar(118) + QChar(150);
    }
    EnviarTexto(Comando_Abrir_Gaveta);
}

// Both cut commands are loaded together as soon as either is empty, so a request for one kind of
// cut also prepares the other. Each key falls back to its own ESC sequence when the file does not
// have it.
void TVUVuECFNaoFiscal::CortaPapel(bool CorteParcial)
{
    if (Comando_Corta_Papel_Completo.isEmpty() || Comando_Corta_Papel_Parcial.isEmpty()) {
        const IniFile ini = ArquivoEstado().Ler();
        auto ler = [&](const char* chave, const QString& padrao) {
            return ini.valueExists(QStringLiteral("Impressora"), QLatin1String(chave))
                       ? DecodificarComando(ini.readString(QStringLiteral("Impressora"), QLatin1String(chave)))
                       : padrao;
        };
        const QString esc(QChar(27));
        Comando_Corta_Papel_Completo = ler("Comando_Corta_Papel_Completo", esc + QChar(119));
        Comando_Corta_Papel_Parcial = ler("Comando_Corta_Papel_Parcial", esc + QChar(109));
    }
    EnviarTexto(CorteParcial ? Comando_Corta_Papel_Parcial : Comando_Corta_Papel_Completo);
    RelogioDispositivo().Pausar(100);
}

} // namespace tavoren
