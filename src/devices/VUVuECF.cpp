/*
 * Drives a fiscal printer through one interchangeable driver, m_ecf, which is owned here or
 * borrowed from a virtual printer. Settings live in the driver, so a change of model copies them
 * from the old one to the new. The model, the port and the attached helpers are chosen first, then
 * Ativar opens the printer, searching the serial ports if none is named. Reads and commands name
 * themselves for the log before they go to the driver, and text passes through code page encoding
 * and tag translation on its way to print.
 */
#include "VUVuECF.h"

#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "devices/virtual/VUVuECFVirtual.h"
#include "framework/data/FormatoNumero.h"

#include <QApplication>
#include <QPalette>

namespace tavoren {

// The device is created in the initialiser list because the driver made in the body, and the port
// set before it, both work on it. From here on m_ecf points at a driver even with no model chosen,
// so the setters that write through it need no null check.
TVUVuECF::TVUVuECF(QObject* parent) : QObject(parent), m_device(std::make_unique<TVUVuDevice>())
{
    m_device->SetPorta(QStringLiteral("COM1"));
    m_driverProprio = std::make_unique<TVUVuECFClass>(this);
    m_ecf = m_driverProprio.get();
    m_memoParams = MemoParamsPadrao();
    m_tags.AdicionaTags({QStringLiteral("<e>"), QStringLiteral("</e>"), QStringLiteral("<a>"), QStringLiteral("</a>"),
                         QStringLiteral("<n>"), QStringLiteral("</n>"), QStringLiteral("<s>"), QStringLiteral("</s>"),
                         QStringLiteral("<c>"), QStringLiteral("</c>"), QStringLiteral("<i>"), QStringLiteral("</i>"),
                         QStringLiteral("</linha_simples>"), QStringLiteral("</linha_dupla>"),
                         QStringLiteral("</pular_linhas>")});
    // Only the opening tags are registered for blocks, while the list above names both halves of
    // each pair such as <e> and </e>. A single tag is translated by itself in ProcessarTag; a
    // block reaches ProcessarBloco together with the text it encloses.
    m_tags.AdicionaBlocos({QStringLiteral("<ad>"), QStringLiteral("<ae>"), QStringLiteral("<ce>"), QStringLiteral("<ean8>"),
                           QStringLiteral("<ean13>"), QStringLiteral("<std>"), QStringLiteral("<inter>"),
                           QStringLiteral("<code11>"), QStringLiteral("<code39>"), QStringLiteral("<code93>"),
                           QStringLiteral("<code128>"), QStringLiteral("<upca>"), QStringLiteral("<upce>"),
                           QStringLiteral("<codabar>"), QStringLiteral("<msi>"), QStringLiteral("<code128a>"),
                           QStringLiteral("<code128b>"), QStringLiteral("<code128c>"), QStringLiteral("<qrcode>")});
    // Both handlers capture this, so m_tags must not call them once the component is gone.
    m_tags.OnTraduzirTag = [this](const QString& t, QString& r) { ProcessarTag(t, r); };
    m_tags.OnTraduzirTagBloco = [this](const QString& t, const QString& c, QString& r) { ProcessarBloco(t, c, r); };
    // The application's font and palette exist only with an application object; without one,
    // FonteMsg and CorMsg keep the values they were declared with.
    if (qApp) {
        FonteMsg = QApplication::font();
        CorMsg = QApplication::palette().color(QPalette::Highlight);
    }
}

// Closes the printer before its driver is freed. A printer error is swallowed because an exception
// leaving a destructor ends the program.
TVUVuECF::~TVUVuECF()
{
    try {
        Desativar();
    } catch (...) {
    }
    // The virtual printer is not owned here and may live on, so it is told to drop its pointer to
    // this component.
    if (m_ecfVirtual)
        m_ecfVirtual->EsquecerECF();
    m_ecf = nullptr;
    m_driverProprio.reset();
}

// ---- configuration ---------------------------------------------------------------------------------------------

QString TVUVuECF::Porta() const
{
    return m_device->Porta();
}

void TVUVuECF::SetPorta(const QString& Valor)
{
    m_device->SetPorta(Valor);
}

int TVUVuECF::TimeOut() const
{
    return m_ecf->TimeOut();
}

void TVUVuECF::SetTimeOut(int Segundos)
{
    m_ecf->SetTimeOut(Segundos);
}

void TVUVuECF::SetOperador(const QString& Valor)
{
    if (Valor != m_ecf->Operador)
        m_operadorAlterado = true;
    m_ecf->Operador = Valor;
}

void TVUVuECF::SetTempoInicioMsg(int Valor)
{
    // The value is capped by the timeout in force at this call: with a timeout of 3, asking for 5
    // stores 3. Set the timeout first when both change.
    m_ecf->TempoInicioMsg = std::min(Valor, TimeOut());
}

void TVUVuECF::SetDecimaisPreco(int Valor)
{
    // Checked before the driver is touched, so a refused value leaves the old precision in place.
    // Prices take at most 3 decimals, quantities in SetDecimaisQtd at most 4.
    if (Valor < 0 || Valor > 3)
        throw EVUVuECFErro(QStringLiteral("Valor de DecimaisPreco deve estar entre 0-3"));
    m_ecf->SetDecimaisPreco(Valor);
}

void TVUVuECF::SetDecimaisQtd(int Valor)
{
    if (Valor < 0 || Valor > 4)
        throw EVUVuECFErro(QStringLiteral("Valor de DecimaisQtd deve estar entre 0-4"));
    m_ecf->SetDecimaisQtd(Valor);
}

void TVUVuECF::SetRFD(IVUVuRFD* Valor)
{
    // Ativar and Desativar open and close m_rfd as a pair; swapping it while active would leave
    // the old one open and have Desativar act on one that Ativar never opened.
    if (m_ativo)
        throw EVUVuECFErro(QStringLiteral("Não é possível mudar VUVuECF.RFD com o componente ativo"));
    m_rfd = Valor;
}

void TVUVuECF::SetAAC(IVUVuAAC* Valor)
{
    if (m_ativo)
        throw EVUVuECFErro(QStringLiteral("Não é possível mudar VUVuECF.AAC com o componente ativo"));
    m_aac = Valor;
}

// Links this component with a virtual printer and keeps the two pointers in step. When the virtual
// model is already selected the driver is exchanged as well, so m_ecf never goes on pointing into
// the previous virtual printer.
void TVUVuECF::SetECFVirtual(TVUVuECFVirtual* Valor)
{
    if (m_ativo)
        throw EVUVuECFErro(QStringLiteral("Não é possível mudar VUVuECF.ECFVirtual com o componente ativo"));
    // Ends the mutual linking: if the virtual printer calls back here with itself while being
    // linked, the pointer already matches and nothing more happens.
    if (Valor == m_ecfVirtual)
        return;
    TVUVuECFVirtual* anterior = m_ecfVirtual;
    // Stored before the driver is exchanged, because TrocarDriver attaches the device to the
    // driver of whatever m_ecfVirtual points to at that moment.
    m_ecfVirtual = Valor;
    // The previous printer is released only if it still refers to this component; one that has
    // since been linked elsewhere keeps its new link.
    if (anterior && anterior->ECF() == this)
        anterior->SetECF(nullptr);
    if (m_modelo == ecfECFVirtual) {
        if (Valor) {
            TrocarDriver({}, &Valor->Driver());
        } else {
            // Removing the printer while its model is selected falls back to ecfNenhum, which
            // Ativar refuses until a model is chosen again.
            TrocarDriver([this] { return CriarDriverECF(ecfNenhum, this); }, nullptr);
            m_modelo = ecfNenhum;
        }
    }
    if (Valor && Valor->ECF() != this)
        Valor->SetECF(this);
}

// Lets go of the virtual printer from its side of the link. Unlike SetECFVirtual it also works
// while active, closing the printer first. The virtual driver must still exist during this call,
// since TrocarDriver reads the settings out of it before replacing it.
void TVUVuECF::EsquecerECFVirtual()
{
    if (m_ativo && m_modelo == ecfECFVirtual) {
        try {
            Desativar();
        } catch (...) {
        }
        // Desativar clears m_ativo only after the driver has closed without error, so it is
        // cleared here for the case where the driver raised.
        m_ativo = false;
    }
    if (m_modelo == ecfECFVirtual) {
        TrocarDriver([this] { return CriarDriverECF(ecfNenhum, this); }, nullptr);
        m_modelo = ecfNenhum;
    }
    m_ecfVirtual = nullptr;
}

void TVUVuECF::SetModelo(TVUVuECFModelo Valor)
{
    // Choosing the current model again is accepted even while active, and the driver with its
    // settings and loaded tables stays as it is.
    if (Valor == m_modelo)
        return;
    if (m_ativo)
        throw EVUVuECFErro(QStringLiteral("Não é possível mudar o Modelo com o ECF Ativo"));
    if (Valor == ecfECFVirtual) {
        // Checked before TrocarDriver runs, so a missing virtual printer leaves the present driver
        // and model untouched.
        if (!m_ecfVirtual)
            throw EVUVuECFErro(QStringLiteral("VUVuECF.ECFVirtual não foi atribuido"));
        TrocarDriver({}, &m_ecfVirtual->Driver());
    } else {
        TrocarDriver([this, Valor] { return CriarDriverECF(Valor, this); }, nullptr);
    }
    m_modelo = Valor;
}

// Replaces the driver and carries the program's settings and event handlers over. With Criar
// given, the new driver is made by it and owned here; with Criar empty, Alheio is borrowed and
// must be the driver of m_ecfVirtual. Tables read from the printer are not carried, so they have
// to be loaded again.
void TVUVuECF::TrocarDriver(const std::function<std::unique_ptr<TVUVuECFClass>()>& Criar, TVUVuECFClass* Alheio)
{
    // The settings are copied by value because the old driver is destroyed before the new one
    // exists; the references a and ra must not be used after that. A setting added to the driver
    // needs a line in this half and one in the half below, or a change of model loses it.
    TVUVuECFClass& a = *m_ecf;
    const TVUVuECFRodape& ra = a.InfoRodapeCupom();
    const bool reTentar = a.ReTentar, controlePorta = a.ControlePorta;
    const int timeOut = a.TimeOut(), intervalo = a.IntervaloAposComando;
    const bool bloqueia = a.BloqueiaMouseTeclado;
    const QString msgAguarde = a.MsgAguarde, msgTrabalhando = a.MsgTrabalhando, operador = a.Operador,
                  msgRelatorio = a.MsgRelatorio, arqLog = a.ArqLOG;
    const int pausa = a.PausaRelatorio, linhas = a.LinhasEntreCupons, maxLinhas = a.MaxLinhasBuffer;
    const bool porQtd = a.ArredondaPorQtd;
    const int decPreco = a.DecimaisPreco, decQtd = a.DecimaisQtd;
    const bool exibe = a.ExibeMensagem;
    const int inicioMsg = a.TempoInicioMsg, poucoPapel = a.MsgPoucoPapel;
    const auto onMsgAguarde = a.OnMsgAguarde;
    const auto onPoucoPapel = a.OnMsgPoucoPapel;
    const auto onRetentar = a.OnMsgRetentar;
    const auto onAguardando = a.OnAguardandoRespostaChange;
    const auto onLog = a.OnGravarLog;
    const bool descricaoGrande = a.DescricaoGrande, ignorarTags = a.IgnorarTagsFormatacao;
    const bool cupomMania = ra.CupomMania, minasLegal = ra.MinasLegal, paraibaLegal = ra.ParaibaLegal;
    const QString md5 = ra.MD5();
    const bool notaLegal = ra.NotaLegalDF.Imprimir, programaCredito = ra.NotaLegalDF.ProgramaDeCredito,
               restaurante = ra.Restaurante.Imprimir;

    // A virtual printer's driver is never freed here; the owned one goes before its successor is made, as both
    // reset the one device.
    m_ecf = nullptr;
    // Does nothing when the old driver was a borrowed one, since m_driverProprio is then already
    // empty.
    m_driverProprio.reset();
    if (Criar) {
        m_driverProprio = Criar();
        m_ecf = m_driverProprio.get();
    } else {
        m_ecf = Alheio;
        // A borrowed driver was not built on this component's device, so it is handed the device
        // here.
        m_ecfVirtual->Driver().AtribuiDispositivo(m_device.get());
    }

    TVUVuECFClass& n = *m_ecf;
    n.ReTentar = reTentar;
    n.ControlePorta = controlePorta;
    n.SetTimeOut(timeOut);
    n.IntervaloAposComando = intervalo;
    n.BloqueiaMouseTeclado = bloqueia;
    n.MsgAguarde = msgAguarde;
    n.MsgTrabalhando = msgTrabalhando;
    // Goes through SetOperador rather than straight to the field: a name that differs from the one
    // the new driver starts with sets m_operadorAlterado, and the next Ativar then identifies the
    // operator to the printer.
    SetOperador(operador);
    n.MsgRelatorio = msgRelatorio;
    n.PausaRelatorio = pausa;
    n.LinhasEntreCupons = linhas;
    n.MaxLinhasBuffer = maxLinhas;
    n.ArredondaPorQtd = porQtd;
    // The rounding of item totals is each driver's own until the program chose one (the emulated and virtual
    // printers round; a printer's driver asks it).
    if (m_arredondaItemMFD)
        n.ArredondaItemMFD = *m_arredondaItemMFD;
    n.SetDecimaisPreco(decPreco);
    n.ArqLOG = arqLog;
    n.SetDecimaisQtd(decQtd);
    n.ExibeMensagem = exibe;
    n.TempoInicioMsg = inicioMsg;
    n.MsgPoucoPapel = poucoPapel;
    n.OnMsgAguarde = onMsgAguarde;
    n.OnMsgPoucoPapel = onPoucoPapel;
    n.OnMsgRetentar = onRetentar;
    n.OnAguardandoRespostaChange = onAguardando;
    n.OnGravarLog = onLog;
    n.DescricaoGrande = descricaoGrande;
    n.IgnorarTagsFormatacao = ignorarTags;
    TVUVuECFRodape& rn = n.InfoRodapeCupom();
    rn.CupomMania = cupomMania;
    rn.MinasLegal = minasLegal;
    rn.ParaibaLegal = paraibaLegal;
    rn.SetMD5(md5);
    rn.NotaLegalDF.Imprimir = notaLegal;
    rn.NotaLegalDF.ProgramaDeCredito = programaCredito;
    rn.Restaurante.Imprimir = restaurante;
}

// ---- activation ------------------------------------------------------------------------------------------------

void TVUVuECF::Ativar()
{
    if (m_ativo)
        return;
    if (m_modelo == ecfNenhum)
        throw EVUVuECFErro(QStringLiteral("Modelo não definido"));
    const QString porta = Porta().trimmed();
    // An empty port and the word procurar, in any letter case, both ask for a search. The virtual
    // model is refused instead, as there is no serial port to look for.
    if (porta.isEmpty() || porta.compare(QLatin1String("procurar"), Qt::CaseInsensitive) == 0) {
        if (m_modelo == ecfECFVirtual)
            throw EVUVuECFErro(QStringLiteral("Porta não definida"));
        // The search calls Ativar again for each candidate port, this time with a port name, so
        // that inner call does not search.
        AcharPorta(3);
    }
    m_ecf->Ativar();
    // Set only after the driver opened, so a failed opening leaves the component inactive. It must
    // also come before the steps below, because Desativar returns at once while m_ativo is false
    // and the RFD failure path relies on it.
    m_ativo = true;
    // Another printer may be answering on this port than at the last activation, so the remembered
    // serial number is dropped.
    m_numSerieCache.clear();
    // Read even when no paper roll is kept, which also refreshes m_ultimoEstado and reports a
    // change through OnChangeEstado.
    const TVUVuECFEstado estado = Estado();
    // The printer can still hold a coupon begun before this activation. The roll then takes over
    // its item count, subtotal and amount paid, so that it continues from there rather than from
    // zero.
    if (BobinaEmUso() && (estado == estVenda || estado == estPagamento)) {
        m_bobina.itens = NumUltimoItem();
        m_bobina.subtotal = Subtotal();
        m_bobina.totalPago = TotalPago();
    }
    if (BobinaEmUso())
        BobinaCarregaParametros();
    // The RFD is left out for the non-fiscal and virtual models, and for a printer with MFD when
    // the RFD is set to ignore those.
    if (m_rfd && m_modelo != ecfNaoFiscal && m_modelo != ecfECFVirtual && (!MFD() || !m_rfd->IgnoraEcfMfd())) {
        try {
            m_rfd->Ativar();
        } catch (...) {
            // The printer and its RFD are active together or not at all: if the RFD fails, the
            // printer is closed again and the error goes to the caller.
            Desativar();
            throw;
        }
    }
    if (m_operadorAlterado) {
        try {
            // A refusal does not undo the activation. IdentificaOperador clears m_operadorAlterado
            // only on success, so the name is tried again at the next activation.
            IdentificaOperador(Operador());
        } catch (...) {
        }
    }
}

void TVUVuECF::Desativar()
{
    if (!m_ativo)
        return;
    NomearComando(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" Desativar"));
    // If the driver raises here, m_ativo stays true and the RFD stays open, so the call can be
    // repeated.
    m_ecf->Desativar();
    m_ativo = false;
    if (m_rfd && m_rfd->Ativo())
        m_rfd->Desativar();
}

// Tries to activate the printer on one port after another and keeps the first that works, leaving
// the component active on it. Returns true when a port was found. A timeout of 0 keeps the current
// one; any other value holds only during the search.
bool TVUVuECF::AcharPorta(int TimeOut)
{
    // A call made while a search is running returns false at once, so searches do not nest.
    if (m_procurandoPorta)
        return false;
    m_ecf->GravaLog(QStringLiteral("AcharPorta( ") + QString::number(TimeOut) + QStringLiteral(" )"));
    if (m_modelo == ecfNenhum)
        throw EVUVuECFErro(QStringLiteral("Modelo não definido"));
    if (m_modelo == ecfNaoFiscal)
        throw EVUVuECFErro(QStringLiteral("Modelo: %1 não consegue efetuar busca automática de Porta\r\nFavor definir a "
                                          "Porta Ex: (COM1, LPT1, /dev/lp0, etc)")
                               .arg(ModeloStr()));
    const QString portaAnterior = Porta();
    const int timeOutAnterior = this->TimeOut();
    const bool retentarAnterior = ReTentar();
    m_procurandoPorta = true;
    // Restores the search's temporary settings on every way out, errors included. An empty port at
    // that point means nothing was found, and the former port text is put back, so a caller who
    // asked for procurar finds it there again.
    struct Fim {
        TVUVuECF& c;
        QString porta;
        int timeOut;
        bool retentar;
        ~Fim()
        {
            c.m_ecf->FormMsgControla = true;
            c.m_procurandoPorta = false;
            c.SetTimeOut(timeOut);
            c.SetReTentar(retentar);
            if (c.Porta().isEmpty()) {
                try {
                    c.Desativar();
                } catch (...) {
                }
                c.SetPorta(porta);
            }
        }
    } fim{*this, portaAnterior, timeOutAnterior, retentarAnterior};
    SetReTentar(false);
    if (TimeOut != 0)
        SetTimeOut(TimeOut);
    m_ecf->FormMsgControla = false;

    m_ecf->FormMsgDoProcedure(
        [&] {
            QStringList portas;
            // A port named by the program is the only one tried; the serial ports are listed only
            // when the port is empty or procurar.
            if (!portaAnterior.trimmed().isEmpty()
                && portaAnterior.trimmed().compare(QLatin1String("procurar"), Qt::CaseInsensitive) != 0)
                portas << portaAnterior;
            else
                portas = TVUVuDevice::AcharPortasSeriais(64);
            bool achou = false;
            for (const QString& porta : portas) {
                // State 3 of the message window ends the search. It is tested again after the
                // message is shown, so a cancellation made at that moment does not start another
                // activation.
                if (m_ecf->EstadoFormMsg() == 3)
                    break;
                try {
                    Desativar();
                } catch (...) {
                }
                // A failed activation can leave the port open while m_ativo is false, and
                // Desativar above then does nothing. Closing the device itself frees the port
                // before the next name is set.
                m_device->Desativar();
                SetPorta(porta);
                QString msg = QStringLiteral("Procurando por ECF: %1 na porta: %2 ").arg(ModeloStr(), porta);
                if (ExibeMensagem() || BloqueiaMouseTeclado())
                    msg += QStringLiteral(" Pressione <C> para cancelar");
                m_ecf->MostraMsgAguarde(msg);
                if (m_ecf->EstadoFormMsg() == 3)
                    break;
                try {
                    Ativar();
                    achou = true;
                    break;
                } catch (...) {
                }
            }
            if (!achou) {
                RelogioDispositivo().Pausar(200);
                SetPorta(m_ecf->EstadoFormMsg() == 3 ? QStringLiteral("abortado") : QString());
            }
        },
        u'C');
    // The marker of a cancelled search becomes an empty port, so cancelling counts as not found
    // both for the result and for the restoring of the former port.
    if (Porta() == QLatin1String("abortado"))
        SetPorta(QString());
    // The result is taken before fim is destroyed, so a failed search returns false even though
    // the former port is then put back.
    return !Porta().isEmpty();
}

// Names the command for the log and clears what was sent and received for the previous one. With
// SempreNomear false, a name already set is kept, so a read made inside a larger command is logged
// under that command.
void TVUVuECF::NomearComando(const QString& Comando, bool SempreNomear)
{
    if (!SempreNomear && !m_ecf->ComandoLOG.isEmpty())
        return;
    m_ecf->ComandoLOG = Comando;
    m_ecf->ComandoEnviado.clear();
    m_ecf->RespostaComando.clear();
}

// ---- information reads -----------------------------------------------------------------------------------------

// Every read of a counter or total the program asks for goes through the guarded read, so a driver's frame checks
// hold for it and an unclear answer is asked again instead of being taken as a value.
template <typename R>
R TVUVuECF::Ler(const QString& Comando, bool SempreNomear, const std::function<R()>& Leitura)
{
    NomearComando(Comando, SempreNomear);
    return m_ecf->ExecutarLeitura(Leitura);
}

// Defines one read method whose own name is the log name. For example, the Subtotal line yields a
// method that logs Subtotal, asks the driver inside the guarded read and returns the amount
// rounded to 2 decimals. The third argument is SempreNomear: true renames the command each time,
// false keeps a name already set.
#define TAVOREN_LER(Tipo, Nome, Sempre, Expressao)                                                                 \
    Tipo TVUVuECF::Nome() { return Ler<Tipo>(QStringLiteral(#Nome), Sempre, [this] { return Expressao; }); }

TAVOREN_LER(QDateTime, DataHora, false, m_ecf->GetDataHora())
TAVOREN_LER(QString, NumCupom, false, m_ecf->GetNumCupom())
TAVOREN_LER(QString, NumECF, false, m_ecf->GetNumECF())
TAVOREN_LER(QString, NumLoja, false, m_ecf->GetNumLoja())
TAVOREN_LER(QString, NumSerie, false, m_ecf->GetNumSerie())
TAVOREN_LER(QString, NumSerieMFD, true, m_ecf->GetNumSerieMFD())
TAVOREN_LER(QString, NumVersao, true, m_ecf->GetNumVersao())
TAVOREN_LER(QString, NumCRO, true, m_ecf->GetNumCRO())
TAVOREN_LER(QString, NumCCF, true, m_ecf->GetNumCCF())
TAVOREN_LER(QString, NumGNF, true, m_ecf->GetNumGNF())
TAVOREN_LER(QString, NumGNFC, true, m_ecf->GetNumGNFC())
TAVOREN_LER(QString, NumGRG, true, m_ecf->GetNumGRG())
TAVOREN_LER(QString, NumCDC, true, m_ecf->GetNumCDC())
TAVOREN_LER(QString, NumCFC, true, m_ecf->GetNumCFC())
TAVOREN_LER(QString, NumCFD, true, m_ecf->GetNumCFD())
TAVOREN_LER(QString, NumNCN, true, m_ecf->GetNumNCN())
TAVOREN_LER(QString, NumCCDC, true, m_ecf->GetNumCCDC())
TAVOREN_LER(QString, NumCOOInicial, true, m_ecf->GetNumCOOInicial())
TAVOREN_LER(QString, NumCRZ, true, m_ecf->GetNumCRZ())
TAVOREN_LER(int, NumUltimoItem, true, m_ecf->GetNumUltimoItem())
TAVOREN_LER(QString, CNPJ, false, m_ecf->GetCNPJ().trimmed())
TAVOREN_LER(QString, IE, false, m_ecf->GetIE().trimmed())
TAVOREN_LER(QDateTime, DataMovimento, false, m_ecf->GetDataMovimento())
TAVOREN_LER(QDateTime, DataHoraUltimaReducaoZ, false, m_ecf->GetDataHoraUltimaReducaoZ())
TAVOREN_LER(TVUVuECFTipoDocumento, TipoUltimoDocumento, false, m_ecf->GetTipoUltimoDocumento())
TAVOREN_LER(double, Subtotal, true, ArredondaMeio(m_ecf->GetSubTotal(), 2))
TAVOREN_LER(double, TotalPago, true, ArredondaMeio(m_ecf->GetTotalPago(), 2))
TAVOREN_LER(double, VendaBruta, true, ArredondaMeio(m_ecf->GetVendaBruta(), 2))
TAVOREN_LER(double, TotalAcrescimos, true, ArredondaMeio(m_ecf->GetTotalAcrescimos(), 2))
TAVOREN_LER(double, TotalCancelamentos, true, ArredondaMeio(m_ecf->GetTotalCancelamentos(), 2))
TAVOREN_LER(double, TotalCancelamentosEmAberto, true, ArredondaMeio(m_ecf->GetTotalCancelamentosEmAberto(), 2))
TAVOREN_LER(double, TotalDescontos, true, ArredondaMeio(m_ecf->GetTotalDescontos(), 2))
TAVOREN_LER(double, TotalSubstituicaoTributaria, true, ArredondaMeio(m_ecf->GetTotalSubstituicaoTributaria(), 2))
TAVOREN_LER(double, TotalIsencao, true, ArredondaMeio(m_ecf->GetTotalIsencao(), 2))
TAVOREN_LER(double, TotalNaoFiscal, true, ArredondaMeio(m_ecf->GetTotalNaoFiscal(), 2))
TAVOREN_LER(double, TotalNaoTributado, true, ArredondaMeio(m_ecf->GetTotalNaoTributado(), 2))
TAVOREN_LER(double, TotalAcrescimosISSQN, true, ArredondaMeio(m_ecf->GetTotalAcrescimosISSQN(), 2))
TAVOREN_LER(double, TotalCancelamentosISSQN, true, ArredondaMeio(m_ecf->GetTotalCancelamentosISSQN(), 2))
TAVOREN_LER(double, TotalDescontosISSQN, true, ArredondaMeio(m_ecf->GetTotalDescontosISSQN(), 2))
TAVOREN_LER(double, TotalSubstituicaoTributariaISSQN, true,
            ArredondaMeio(m_ecf->GetTotalSubstituicaoTributariaISSQN(), 2))
TAVOREN_LER(double, TotalIsencaoISSQN, true, ArredondaMeio(m_ecf->GetTotalIsencaoISSQN(), 2))
TAVOREN_LER(double, TotalNaoTributadoISSQN, true, ArredondaMeio(m_ecf->GetTotalNaoTributadoISSQN(), 2))
TAVOREN_LER(double, TotalAcrescimosOPNF, true, ArredondaMeio(m_ecf->GetTotalAcrescimosOPNF(), 2))
TAVOREN_LER(double, TotalCancelamentosOPNF, true, ArredondaMeio(m_ecf->GetTotalCancelamentosOPNF(), 2))
TAVOREN_LER(double, TotalDescontosOPNF, true, ArredondaMeio(m_ecf->GetTotalDescontosOPNF(), 2))
TAVOREN_LER(QString, DadosReducaoZ, false, m_ecf->GetDadosReducaoZ())
TAVOREN_LER(QString, DadosUltimaReducaoZ, false, m_ecf->GetDadosUltimaReducaoZ())
TAVOREN_LER(bool, Arredonda, false, m_ecf->GetArredonda() || (m_ecf->MFD && m_ecf->ArredondaItemMFD))

#undef TAVOREN_LER

double TVUVuECF::GrandeTotal()
{
    // Written out instead of using the macro because IgnorarErroSemPapel must be on during the
    // read. The previous value is saved first and put back by volta even if the read raises, so
    // the setting does not leak into later commands.
    const bool ignorar = m_ecf->IgnorarErroSemPapel;
    NomearComando(QStringLiteral("GrandeTotal"), false);
    m_ecf->IgnorarErroSemPapel = true;
    struct Volta {
        TVUVuECFClass& d;
        bool v;
        ~Volta() { d.IgnorarErroSemPapel = v; }
    } volta{*m_ecf, ignorar};
    return ArredondaMeio(m_ecf->ExecutarLeitura([this] { return m_ecf->GetGrandeTotal(); }), 2);
}

// Reads the printer's state and reports a change. If the read raises, the remembered state is
// unchanged and no event fires.
TVUVuECFEstado TVUVuECF::Estado()
{
    const bool ignorar = m_ecf->IgnorarErroSemPapel;
    NomearComando(QStringLiteral("Estado"));
    m_ecf->IgnorarErroSemPapel = true;
    TVUVuECFEstado resposta = estDesconhecido;
    // Runs on every way out: it logs the state, restores IgnorarErroSemPapel and, holding a
    // reference, sees the value read last. After a failed read it logs estDesconhecido.
    struct Fim {
        TVUVuECF& c;
        bool ignorar;
        TVUVuECFEstado& resposta;
        ~Fim()
        {
            c.m_ecf->GravaLog(QStringLiteral("  ") + NomeEstado(resposta));
            c.m_ecf->IgnorarErroSemPapel = ignorar;
        }
    } fim{*this, ignorar, resposta};
    resposta = m_ecf->ExecutarLeitura([this] { return m_ecf->GetEstado(); });
    if (resposta != m_ultimoEstado) {
        const TVUVuECFEstado anterior = m_ultimoEstado;
        // Stored before the event is raised, so a handler that calls Estado again and gets the
        // same state does not trigger the event a second time.
        m_ultimoEstado = resposta;
        if (OnChangeEstado)
            OnChangeEstado(anterior, resposta);
    }
    return resposta;
}

// ---- printer tables --------------------------------------------------------------------------------------------

TVUVuECFAliquotas* TVUVuECF::Aliquotas()
{
    NomearComando(QStringLiteral("Aliquotas"));
    return m_ecf->Aliquotas();
}

// Hands out the driver's own table, not a copy. The pointer must not be kept across a change of
// model, which frees an owned driver.
TVUVuECFFormasPagamento* TVUVuECF::FormasPagamento()
{
    NomearComando(QStringLiteral("FormasPagamento"));
    return m_ecf->FormasPagamento();
}

TVUVuECFRelatoriosGerenciais* TVUVuECF::RelatoriosGerenciais()
{
    NomearComando(QStringLiteral("RelatoriosGerenciais"));
    return m_ecf->RelatoriosGerenciais();
}

TVUVuECFComprovantesNaoFiscais* TVUVuECF::ComprovantesNaoFiscais()
{
    NomearComando(QStringLiteral("ComprovantesNaoFiscais"));
    return m_ecf->ComprovantesNaoFiscais();
}

TVUVuECFUnidadesMedida* TVUVuECF::UnidadesMedida()
{
    NomearComando(QStringLiteral("UnidadesMedida"));
    return m_ecf->UnidadesMedida();
}

void TVUVuECF::CarregaAliquotas()
{
    NomearComando(QStringLiteral("CarregaAliquotas"));
    m_ecf->CarregarTabela(TVUVuECFClass::TTabelaECF::Aliquotas, [this] { m_ecf->CarregaAliquotas(); });
}

void TVUVuECF::CarregaTotalizadoresNaoTributados()
{
    NomearComando(QStringLiteral("CarregaTotalizadoresNaoTributados"));
    m_ecf->CarregarTabela(TVUVuECFClass::TTabelaECF::TotalizadoresNaoTributados, [this] { m_ecf->CarregaTotalizadoresNaoTributados(); });
}

void TVUVuECF::LerTotaisAliquota()
{
    // Totals are refreshed with the guarded read alone; the Carrega methods go through
    // CarregarTabela because they load the table itself.
    NomearComando(QStringLiteral("LerTotaisAliquota"));
    m_ecf->ExecutarLeitura([this] { m_ecf->LerTotaisAliquota(); });
}

void TVUVuECF::LerTotaisFormaPagamento()
{
    NomearComando(QStringLiteral("LerTotaisFormaPagamento"));
    m_ecf->ExecutarLeitura([this] { m_ecf->LerTotaisFormaPagamento(); });
}

void TVUVuECF::LerTotaisComprovanteNaoFiscal()
{
    NomearComando(QStringLiteral("LerTotaisComprovanteNaoFiscal"));
    m_ecf->ExecutarLeitura([this] { m_ecf->LerTotaisComprovanteNaoFiscal(); });
}

namespace {
// The descriptions of a table read from the printer, in program text.
template <typename Lista>
void decodificarDescricoes(TVUVuECFClass& ecf, Lista* lista)
{
    if (lista)
        for (auto* item : *lista)
            item->Descricao = ecf.DecodificarPaginaDeCodigo(item->Descricao);
}
} // namespace

void TVUVuECF::CarregaFormasPagamento()
{
    NomearComando(QStringLiteral("CarregaFormasPagamento"));
    m_ecf->CarregarTabela(TVUVuECFClass::TTabelaECF::FormasPagamento, [this] { m_ecf->CarregaFormasPagamento(); });
    // Decoding here lets descriptions be compared and shown as program text, while
    // ProgramaFormaPagamento encodes in the opposite direction.
    decodificarDescricoes(*m_ecf, m_ecf->ListaFormasPagamento().get());
}

void TVUVuECF::CarregaRelatoriosGerenciais()
{
    NomearComando(QStringLiteral("CarregaRelatoriosGerenciais"));
    m_ecf->CarregarTabela(TVUVuECFClass::TTabelaECF::RelatoriosGerenciais, [this] { m_ecf->CarregaRelatoriosGerenciais(); });
    decodificarDescricoes(*m_ecf, m_ecf->ListaRelatoriosGerenciais().get());
}

void TVUVuECF::CarregaComprovantesNaoFiscais()
{
    NomearComando(QStringLiteral("CarregaComprovantesNaoFiscais"));
    m_ecf->CarregarTabela(TVUVuECFClass::TTabelaECF::ComprovantesNaoFiscais, [this] { m_ecf->CarregaComprovantesNaoFiscais(); });
    decodificarDescricoes(*m_ecf, m_ecf->ListaComprovantesNaoFiscais().get());
}

void TVUVuECF::CarregaUnidadesMedida()
{
    NomearComando(QStringLiteral("CarregaUnidadesMedida"));
    m_ecf->CarregarTabela(TVUVuECFClass::TTabelaECF::UnidadesMedida, [this] { m_ecf->CarregaUnidadesMedida(); });
    decodificarDescricoes(*m_ecf, m_ecf->ListaUnidadesMedida().get());
}

TVUVuECFAliquota* TVUVuECF::AchaICMSAliquota(QString& AliquotaICMS)
{
    NomearComando(QStringLiteral("AchaICMSAliquota( ") + AliquotaICMS + QStringLiteral(" )"), false);
    // The caller's own string is passed on by reference, so whatever the driver leaves in it
    // reaches the caller. The log name above holds the text as it was asked for.
    return m_ecf->AchaICMSAliquotaPorTexto(AliquotaICMS);
}

TVUVuECFAliquota* TVUVuECF::AchaICMSAliquota(double Aliquota, QChar Tipo)
{
    NomearComando(QStringLiteral("AchaICMSAliquota( ") + FloatToStr(Aliquota) + QStringLiteral(" , ") + Tipo
                      + QStringLiteral(" )"),
                  false);
    return m_ecf->AchaICMSAliquotaPorValor(Aliquota, Tipo);
}

namespace {
// Booleans appear in the log as -1 for true and 0 for false.
QString booleano(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }
} // namespace

TVUVuECFFormaPagamento* TVUVuECF::AchaFPGDescricao(const QString& Descricao, bool BuscaExata, bool IgnorarCase,
                                                   bool IgnorarAcentos)
{
    NomearComando(QStringLiteral("AchaFPGDescricao( ") + Descricao + QStringLiteral(", ") + booleano(BuscaExata)
                      + QStringLiteral(", ") + booleano(IgnorarCase) + QStringLiteral(", ") + booleano(IgnorarAcentos)
                      + QStringLiteral(" )"),
                  false);
    return m_ecf->AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}

TVUVuECFFormaPagamento* TVUVuECF::AchaFPGIndice(const QString& Indice)
{
    // Spaces around the index are removed for both the log and the search, so " 01 " finds the
    // form with index 01. AchaCNFIndice does the same.
    const QString i = Indice.trimmed();
    NomearComando(QStringLiteral("AchaFPGIndice( ") + i + QStringLiteral(" )"), false);
    return m_ecf->AchaFPGIndice(i);
}

TVUVuECFComprovanteNaoFiscal* TVUVuECF::AchaCNFIndice(const QString& Indice)
{
    const QString i = Indice.trimmed();
    NomearComando(QStringLiteral("AchaCNFIndice( ") + i + QStringLiteral(" )"), false);
    return m_ecf->AchaCNFIndice(i);
}

void TVUVuECF::ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao)
{
    NomearComando(QStringLiteral("ProgramaAliquota( ") + FloatToStr(Aliquota) + QStringLiteral(" , ") + Tipo
                  + QStringLiteral(" , ") + Posicao + QStringLiteral(" )"));
    m_ecf->ProgramaAliquota(Aliquota, Tipo, Posicao);
}

void TVUVuECF::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao)
{
    NomearComando(QStringLiteral("ProgramaFormaPagamento( ") + Descricao + QStringLiteral(" , ")
                  + booleano(PermiteVinculado) + QStringLiteral(" , ") + Posicao + QStringLiteral(" )"));
    QString descricao = CodificarPaginaDeCodigo(Descricao);
    // The caller gets the description back after a round trip through the printer's code page,
    // that is, as the printer can hold it. This happens before the programming, so the text is
    // updated even when the driver then raises.
    Descricao = DecodificarPaginaDeCodigo(descricao);
    m_ecf->ProgramaFormaPagamento(descricao, PermiteVinculado, Posicao);
}

void TVUVuECF::IdentificaOperador(const QString& Nome)
{
    NomearComando(QStringLiteral("IdentificaOperador(") + Nome + QStringLiteral(")"));
    m_ecf->IdentificaOperador(Nome);
    // Written straight to the field because SetOperador would mark the name as pending. Name and
    // flag change only after the printer accepted the operator.
    m_ecf->Operador = Nome;
    m_operadorAlterado = false;
}

QString TVUVuECF::RetornaInfoECF(const QString& Registrador)
{
    NomearComando(QStringLiteral("RetornaInfoECF(") + Registrador + QStringLiteral(")"));
    return m_ecf->RetornaInfoECF(Registrador);
}

void TVUVuECF::CorrigeEstadoErro(bool ReducaoZ)
{
    NomearComando(QStringLiteral("CorrigeEstadoErro"));
    m_ecf->CorrigeEstadoErro(ReducaoZ);
}

// ---- text handling ---------------------------------------------------------------------------------------------

QString TVUVuECF::PreparaTexto(const QString& Texto, bool Codificar)
{
    // Encoding comes before the tags are translated, since the printer commands the tags turn into
    // must not pass through the code page conversion. Pass Codificar as false for text that is
    // already encoded.
    const QString texto = Codificar ? CodificarPaginaDeCodigo(Texto) : Texto;
    return m_tags.DecodificaTags(texto);
}

void TVUVuECF::ProcessarTag(const QString& Tag, QString& Resultado)
{
    // With formatting ignored a single tag vanishes, whereas ProcessarBloco keeps the enclosed
    // text, so no content is lost.
    if (IgnorarTagsFormatacao()) {
        Resultado.clear();
        return;
    }
    Resultado = m_ecf->TraduzirTag(Tag);
    // The driver's own translation wins; these replacements serve only tags it left empty. With 48
    // columns, </linha_simples> becomes 48 hyphens. Other tags stay empty, and max keeps a
    // negative count from reaching the QString constructor.
    if (Resultado.isEmpty()) {
        if (Tag == QLatin1String("</linha_simples>"))
            Resultado = QString(std::max(Colunas(), 0), u'-');
        else if (Tag == QLatin1String("</linha_dupla>"))
            Resultado = QString(std::max(Colunas(), 0), u'=');
        else if (Tag == QLatin1String("</pular_linhas>"))
            Resultado = QString(std::max(LinhasEntreCupons(), 0), u'\n');
    }
}

void TVUVuECF::ProcessarBloco(const QString& Tag, const QString& Conteudo, QString& Resultado)
{
    if (IgnorarTagsFormatacao()) {
        Resultado = Conteudo;
        return;
    }
    Resultado = m_ecf->TraduzirTagBloco(Tag, Conteudo);
    // A result equal to the content means the driver did not translate the block, so alignment is
    // done with spaces. Block tags other than the three below then print their plain content.
    if (Resultado == Conteudo) {
        if (Tag == QLatin1String("<ad>"))
            Resultado = Conteudo.rightJustified(Colunas());
        else if (Tag == QLatin1String("<ae>"))
            Resultado = Conteudo.leftJustified(Colunas());
        else if (Tag == QLatin1String("<ce>"))
            Resultado = Conteudo.rightJustified(int(Conteudo.size()) + std::max(0, Colunas() - int(Conteudo.size())) / 2)
                            .leftJustified(Colunas());
    }
}

QString TVUVuECF::NomeArqCAT52(const QString& Prefixo, const QString& NumSerie, const QDate& Data)
{
    // The namespace must be written out: inside the class the plain name finds this method first,
    // and it would call itself without end.
    return tavoren::NomeArqCAT52(Prefixo, NumSerie, Data);
}

} // namespace tavoren
