/*
 * Turns each drawing request into a command block built by the current driver and queues it until
 * Imprimir joins the queue, adapts the line breaks and hands the text to Destino or the device.
 * Two flags track the label: open after IniciarEtiqueta, closed after FinalizarEtiqueta, neither
 * after activation or a print run. FinalizarEtiqueta queues no closing commands: copies and feed
 * wait in the pending members until the next label or Imprimir asks the driver for them. Drawing
 * checks neither activation nor an open label, since the first opening block goes to the front of
 * the queue.
 */
#include "VUVuETQ.h"

#include "VUVuETQEpl2.h"
#include "VUVuETQEscLabel.h"
#include "VUVuETQPpla.h"
#include "VUVuETQZplII.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <QDateTime>

namespace tavoren {

namespace {

// Never answers null: etqNenhum, or a value outside the enumeration, gets the base driver, which
// refuses to draw but lets the settings be read and written. PPLB and EPL2 share one driver class.
std::unique_ptr<TVUVuETQClass> criarDriver(TVUVuETQModelo modelo, TVUVuETQ* dono)
{
    switch (modelo) {
    case etqPpla: return std::make_unique<TVUVuETQPpla>(dono);
    case etqPplb:
    case etqEpl2: return std::make_unique<TVUVuETQEpl2>(dono);
    case etqZPLII: return std::make_unique<TVUVuETQZplII>(dono);
    case etqEscLabel: return std::make_unique<TVUVuETQEscLabel>(dono);
    case etqNenhum: break;
    }
    return std::make_unique<TVUVuETQClass>(dono);
}

QString simNao(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// The driver starts as etqNenhum to agree with the initial m_modelo; SetModelo compares against
// m_modelo, so the two must change together.
TVUVuETQ::TVUVuETQ() : m_driver(criarDriver(etqNenhum, this))
{
    m_device.SetPorta(QStringLiteral("LPT1"));
    m_device.SetTimeOut(1000);
}

TVUVuETQ::~TVUVuETQ()
{
    // Closing the device may throw, and an exception leaving a destructor would end the program.
    try {
        Desativar();
    } catch (...) {
    }
}

// ---- model and activation --------------------------------------------------------------------------------------

void TVUVuETQ::SetModelo(TVUVuETQModelo Valor)
{
    GravaLog(QStringLiteral("- SetModelo. ") + NomeModelo(Valor));
    // Choosing the current model again returns before the check for activity, so it does not throw
    // on an active component and the driver keeps all its settings.
    if (Valor == m_modelo)
        return;
    const TVUVuETQClass& d = *m_driver;
    const int temperatura = d.Temperatura, avanco = d.Avanco, velocidade = d.Velocidade;
    const bool limpar = d.LimparMemoria;
    const TVUVuETQUnidade unidade = d.Unidade;
    const TVUVuETQDPI dpi = d.DPI;
    if (m_ativo)
        throw EVUVuETQErro(QStringLiteral("Não é possível mudar o Modelo com VUVuETQ Ativo"));
    // The new driver is complete before it replaces the old one, so a failure while building it
    // leaves the model and its settings as they were. Settings not copied here, such as BackFeed,
    // Guilhotina, Origem and PaginaDeCodigo, take the new driver's defaults.
    std::unique_ptr<TVUVuETQClass> novo = criarDriver(Valor, this);
    novo->Temperatura = temperatura;
    novo->LimparMemoria = limpar;
    novo->Avanco = avanco;
    novo->Unidade = unidade;
    novo->DPI = dpi;
    novo->Velocidade = velocidade;
    // This destroys the old driver: `d`, and any reference obtained earlier through Driver(), is
    // dangling from here on.
    m_driver = std::move(novo);
    m_modelo = Valor;
}

void TVUVuETQ::Ativar()
{
    if (m_ativo)
        return;
    const QString traco(80, u'-');
    GravaLog(QStringLiteral("\r\n") + traco + QStringLiteral("\r\nATIVAR - ")
             + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz"))
             + QStringLiteral(" - Modelo: ") + ModeloStr() + QStringLiteral(" - Porta: ") + Porta()
             + QStringLiteral(" - Device: ") + m_device.DeviceToString() + QStringLiteral("\r\n") + traco
             + QStringLiteral("\r\n"));
    // With no port, or with Destino set, nothing is asked of the device and it is not opened, yet
    // the component still becomes active.
    if (!Porta().isEmpty() && !Destino) {
        const TVUVuIdentificacaoUSB id = m_device.IdentificarUSB();
        if (id.Tipo != 0 && id.Tipo != 2)
            throw EVUVuETQErro(QStringLiteral("Porta: ") + Porta()
                               + QStringLiteral(" não está conectada a uma Impressora de Etiquetas"));
        // The protocol number is read as an ordinal of TVUVuETQModelo: 3 selects etqZPLII, 5
        // etqEscLabel, while 0 or 6 keeps the current model. The order of that enumeration is
        // therefore part of the detection. The call must come before m_ativo is set, because
        // SetModelo refuses a change while active.
        if (id.Protocolo > 0 && id.Protocolo <= int(etqEscLabel))
            SetModelo(TVUVuETQModelo(id.Protocolo));
        m_device.Ativar();
    }
    // Reached only when identification and opening did not throw, which is what keeps a failed
    // activation inactive.
    m_ativo = true;
    reiniciarEtiqueta();
}

void TVUVuETQ::Desativar()
{
    if (!m_ativo)
        return;
    GravaLog(QStringLiteral("DESATIVAR"));
    // The component can be active with its device closed, as after an activation with Destino set,
    // so the device is asked as well.
    if (!Porta().isEmpty() && m_device.Ativo())
        m_device.Desativar();
    m_ativo = false;
}

// ---- labels ----------------------------------------------------------------------------------------------------

void TVUVuETQ::reiniciarEtiqueta()
{
    // Only the label's state is reset. Blocks already queued stay, so drawings made before
    // activation survive the Ativar call inside IniciarEtiqueta or Imprimir.
    m_etiquetaIniciada = false;
    m_etiquetaFinalizada = false;
    m_copiasPendentes = 1;
    m_avancoPendente = 0;
}

void TVUVuETQ::IniciarEtiqueta()
{
    GravaLog(QStringLiteral("- IniciarEtiqueta"));
    if (!m_ativo)
        Ativar();
    // Both blocks are built before the list changes, so a refused setting leaves it as it was.
    if (!m_etiquetaIniciada && !m_etiquetaFinalizada) {
        // Drawings may have been queued before any label was opened; position 0 puts the opening
        // commands ahead of them.
        m_listaCmd.Insert(0, m_driver->ComandosAbrirEtiqueta());
    } else if (m_etiquetaFinalizada) {
        // The previous label is closed here with the copies and feed it was given: after
        // FinalizarEtiqueta(3, 0) its closing block asks for 3 copies, whatever the new label will
        // ask for.
        const QString fechamento = m_driver->ComandosFinalizarEtiqueta(m_copiasPendentes, m_avancoPendente);
        const QString abertura = m_driver->ComandosAbrirEtiqueta();
        m_listaCmd.Add(fechamento);
        m_listaCmd.Add(abertura);
    } else {
        m_listaCmd.Add(m_driver->ComandosAbrirEtiqueta());
    }
    m_etiquetaIniciada = true;
    m_etiquetaFinalizada = false;
    m_copiasPendentes = 1;
    m_avancoPendente = 0;
}

void TVUVuETQ::FinalizarEtiqueta(int Copias, int AvancoEtq)
{
    GravaLog(QStringLiteral("- FinalizarEtiqueta: Copias:") + QString::number(Copias) + QStringLiteral(", AvancoEtq:")
             + QString::number(AvancoEtq));
    // A closed label counts as not open, so a second FinalizarEtiqueta in a row closes the
    // previous label and opens another before marking that one closed.
    if (!m_etiquetaIniciada)
        IniciarEtiqueta();
    m_etiquetaIniciada = false;
    m_etiquetaFinalizada = true;
    // Kept as given: the driver corrects or refuses them only when it builds the closing block, so
    // an excessive number of copies throws from the next IniciarEtiqueta or from Imprimir, not
    // from here.
    m_copiasPendentes = Copias;
    m_avancoPendente = AvancoEtq;
}

void TVUVuETQ::Imprimir(int Copias, int AvancoEtq)
{
    GravaLog(QStringLiteral("- Imprimir. Copias:") + QString::number(Copias) + QStringLiteral(", AvancoEtq:")
             + QString::number(AvancoEtq));
    // Nothing of a failed run may reach the next one.
    struct Limpeza {
        TVUVuETQ& etq;
        ~Limpeza()
        {
            etq.m_listaCmd.Clear();
            etq.reiniciarEtiqueta();
        }
    } limpeza{*this};
    // This follows the guard's declaration, so the queue is also emptied when activation fails.
    if (!m_ativo)
        Ativar();
    if (!m_etiquetaIniciada && !m_etiquetaFinalizada)
        IniciarEtiqueta();
    if (!m_etiquetaFinalizada) {
        FinalizarEtiqueta(Copias, AvancoEtq);
    } else {
        // A label already closed keeps its own values unless these ask for more than the defaults:
        // FinalizarEtiqueta(3, 0) followed by Imprimir(1, 0) prints 3 copies, while Imprimir(5, 0)
        // prints 5.
        if (Copias > 1)
            m_copiasPendentes = Copias;
        if (AvancoEtq > 0)
            m_avancoPendente = AvancoEtq;
    }
    // Only the last label is still without its closing block; IniciarEtiqueta queued those of the
    // earlier ones.
    const QString fechamento = m_driver->ComandosFinalizarEtiqueta(m_copiasPendentes, m_avancoPendente);
    const QString limpar = m_driver->LimparMemoria ? m_driver->ComandoLimparMemoria() : QString();
    m_listaCmd.Add(fechamento);
    m_listaCmd.Add(limpar);
    QString texto;
    for (const QString& bloco : m_listaCmd.Blocos())
        texto += bloco + QStringLiteral("\r\n");
    // Blocks are joined with CR LF whatever the language; this one pass gives every break, inside
    // a block or between blocks, the driver's terminator. With the base driver, blocks A and B
    // become "A\nB\n".
    texto = m_driver->AjustarQuebrasDeLinha(texto);
    // Logged before it is sent, so the log shows the commands even when the device fails.
    GravaLog(texto, true);
    if (Destino)
        Destino(texto);
    else
        m_device.EnviaString(texto);
}

// ---- drawing ---------------------------------------------------------------------------------------------------

void TVUVuETQ::adicionar(const QString& Comando)
{
    // Callers build the command before this call, so a drawing the driver refuses leaves the queue
    // unchanged. An empty command is dropped by the list.
    m_listaCmd.Add(Comando);
}

QString TVUVuETQ::ConverterTexto(const QString& Texto, TVUVuETQPaginaCodigo Pagina)
{
    // Indexed by the ordinal of TVUVuETQPaginaCodigo, so both must keep the same order: pce852 is
    // ordinal 3 and gives 852. The leading 0 only fills the place of pceNone.
    static const int paginas[] = {0, 437, 850, 852, 860, 1250, 1252};
    if (Pagina != pceNone)
        return CodificarPagina(Texto, paginas[int(Pagina)]);
    return TiraAcentosLatin1(Texto);
}

int TVUVuETQ::ConverterLarguraBarra(const QString& Largura)
{
    const bool digitos =
        !Largura.isEmpty() && std::all_of(Largura.begin(), Largura.end(), [](QChar c) { return c.isDigit(); });
    if (digitos)
        return Largura.toInt();
    // Only the first character counts, in either case: "b" gives 66 - 55 = 11, and so does "B7",
    // which is not all digits.
    const QChar primeiro = Largura.isEmpty() ? QLatin1Char('A') : Largura.at(0).toUpper();
    return primeiro.unicode() - 55;
}

void TVUVuETQ::ImprimirTexto(TVUVuETQOrientacao Orientacao, const QString& Fonte, int MultiplicadorH,
                             int MultiplicadorV, int Vertical, int Horizontal, const QString& Texto, int SubFonte,
                             bool ImprimirReverso)
{
    GravaLog(QStringLiteral("- ImprimirTexto:  Orientacao:") + NomeOrientacao(Orientacao) + QStringLiteral(", Fonte:")
             + Fonte + QStringLiteral(", MultiplicadorH:") + QString::number(MultiplicadorH)
             + QStringLiteral(", MultiplicadorV:") + QString::number(MultiplicadorV) + QStringLiteral(", Vertical:")
             + QString::number(Vertical) + QStringLiteral(", Horizontal:") + QString::number(Horizontal)
             + QStringLiteral(", Texto:") + Texto + QStringLiteral(", SubFonte:") + QString::number(SubFonte)
             + QStringLiteral(", ImprimirReverso:") + simNao(ImprimirReverso));
    // The margin and code page are applied now, so changing either later does not affect commands
    // already queued. With a margin of 10, a Horizontal of 50 reaches the driver as 60.
    adicionar(m_driver->ComandoImprimirTexto(Orientacao, Fonte, MultiplicadorH, MultiplicadorV, Vertical,
                                             Horizontal + MargemEsquerda,
                                             ConverterTexto(Texto, m_driver->PaginaDeCodigo), SubFonte,
                                             ImprimirReverso));
}

void TVUVuETQ::ImprimirTexto(TVUVuETQOrientacao Orientacao, int Fonte, int MultiplicadorH, int MultiplicadorV,
                             int Vertical, int Horizontal, const QString& Texto, int SubFonte, bool ImprimirReverso)
{
    // 55 is the code of "A" less 10, so font 10 becomes "A" and font 12 becomes "C".
    const QString fonte = Fonte < 10 ? QString::number(Fonte) : QString(QChar(char16_t(Fonte + 55)));
    ImprimirTexto(Orientacao, fonte, MultiplicadorH, MultiplicadorV, Vertical, Horizontal, Texto, SubFonte,
                  ImprimirReverso);
}

void TVUVuETQ::ImprimirBarras(TVUVuETQOrientacao Orientacao, const QString& TipoBarras, int LarguraBarraLarga,
                              int LarguraBarraFina, int Vertical, int Horizontal, const QString& Texto,
                              int AlturaCodBarras, TVUVuETQBarraExibeCodigo ExibeCodigo)
{
    GravaLog(QStringLiteral("- ImprimirBarras:  Orientacao:") + NomeOrientacao(Orientacao)
             + QStringLiteral(", TipoBarras:") + TipoBarras + QStringLiteral(", LarguraBarraLarga:")
             + QString::number(LarguraBarraLarga) + QStringLiteral(", LarguraBarraFina:")
             + QString::number(LarguraBarraFina) + QStringLiteral(", Vertical:") + QString::number(Vertical)
             + QStringLiteral(", Horizontal:") + QString::number(Horizontal) + QStringLiteral(", Texto:") + Texto
             + QStringLiteral(", AlturaCodBarras:") + QString::number(AlturaCodBarras)
             + QStringLiteral(", ExibeCodigo:") + NomeExibeCodigo(ExibeCodigo));
    // Unlike ImprimirTexto, the content reaches the driver as given, without conversion to the
    // code page.
    adicionar(m_driver->ComandoImprimirBarras(Orientacao, TipoBarras, LarguraBarraLarga, LarguraBarraFina, Vertical,
                                              Horizontal + MargemEsquerda, Texto, AlturaCodBarras, ExibeCodigo));
}

void TVUVuETQ::ImprimirBarras(TVUVuETQOrientacao Orientacao, const QString& TipoBarras,
                              const QString& LarguraBarraLarga, const QString& LarguraBarraFina, int Vertical,
                              int Horizontal, const QString& Texto, int AlturaCodBarras,
                              TVUVuETQBarraExibeCodigo ExibeCodigo)
{
    // The widths become integers first, so the log line and the margin come from the other
    // overload, once.
    ImprimirBarras(Orientacao, TipoBarras, ConverterLarguraBarra(LarguraBarraLarga),
                   ConverterLarguraBarra(LarguraBarraFina), Vertical, Horizontal, Texto, AlturaCodBarras,
                   ExibeCodigo);
}

void TVUVuETQ::ImprimirCaixa(int Vertical, int Horizontal, int Largura, int Altura, int EspessuraVertical,
                             int EspessuraHorizontal, int Canto)
{
    GravaLog(QStringLiteral("- ImprimirCaixa:  Vertical:") + QString::number(Vertical) + QStringLiteral(", Horizontal:")
             + QString::number(Horizontal) + QStringLiteral(", Largura:") + QString::number(Largura)
             + QStringLiteral(", Altura:") + QString::number(Altura) + QStringLiteral(", EspessuraVertical:")
             + QString::number(EspessuraVertical) + QStringLiteral(", EspessuraHorizontal:")
             + QString::number(EspessuraHorizontal) + QStringLiteral(", Canto:") + QString::number(Canto));
    // The margin moves the box; its width and height stay as given.
    adicionar(m_driver->ComandoImprimirCaixa(Vertical, Horizontal + MargemEsquerda, Largura, Altura,
                                             EspessuraVertical, EspessuraHorizontal, Canto));
}

// ---- log -------------------------------------------------------------------------------------------------------

void TVUVuETQ::GravaLog(const QString& Texto, bool Traduz)
{
    const QString texto = Traduz ? TraduzirBytesLog(Texto) : Texto;
    if (OnGravarLog) {
        // The handler sees the translated text, and an untouched `tratado` lets the line go on to
        // the file.
        bool tratado = false;
        OnGravarLog(texto, tratado);
        if (tratado)
            return;
    }
    GravarLinhaLog(ArqLOG, texto);
}

} // namespace tavoren
