// The ESC/ECF driver's information file, registers, state, tax rates and readings.

#include "VUVuECFEscECF.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "framework/data/PastaPrograma.h"

#include <QFile>

#include <cmath>

namespace tavoren {

namespace {

int inteiro(const QString& s, int padrao = 0)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

double centavos(const QString& s)
{
    QString d = s.trimmed();
    d.remove(u',');
    d.remove(u'.');
    bool ok = false;
    const double v = d.toDouble(&ok);
    return ok ? v / 100.0 : 0;
}

} // namespace

// ---- the information file --------------------------------------------------------------------------------------

QString TVUVuECFEscECF::NomeArqInfo() const
{
    const QString n = NumECF.trimmed().rightJustified(3, u'0').left(3);
    return ArquivoPastaDados(QStringLiteral("VUVuECFEscECF") + n + QStringLiteral(".txt"));
}

QString TVUVuECFEscECF::InfoTexto(const QString& Nome) const
{
    auto& lista = const_cast<TVUVuECFEscECF*>(this)->Informacoes();
    const int i = lista.AchaIndice(Nome);
    return i < 0 ? QString() : lista[i]->AsString;
}

double TVUVuECFEscECF::InfoNumero(const QString& Nome) const { return centavos(InfoTexto(Nome)); }

int TVUVuECFEscECF::InfoInteiro(const QString& Nome) const { return inteiro(InfoTexto(Nome)); }

void TVUVuECFEscECF::DefineInfo(const QString& Nome, const QString& Valor) { Informacoes().Definir(Nome).AsString = Valor; }

void TVUVuECFEscECF::GravaInfo(bool Forcar)
{
    if (Forcar || Informacoes().AchaIndice(QStringLiteral("VendaBruta")) < 0) {
        try {
            DefineInfo(QStringLiteral("VendaBruta"), QString::number(std::llround(GetVendaBruta() * 100)));
        } catch (const EVUVuECFErro&) {
        }
    }
    if (m_arquivoInfo.Caminho().isEmpty())
        return;
    QString texto;
    for (int i = 0; i < Informacoes().Count(); ++i)
        texto += Informacoes()[i]->Nome + u'=' + Informacoes()[i]->AsString + u'\n';
    m_arquivoInfo.Gravar(texto);
}

void TVUVuECFEscECF::LeInfo()
{
    Informacoes().Clear();
    QFile f(m_arquivoInfo.Caminho());
    if (m_arquivoInfo.Caminho().isEmpty() || !f.open(QIODevice::ReadOnly))
        return;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const int igual = int(linha.indexOf(u'='));
        if (igual > 0)
            DefineInfo(linha.left(igual), linha.mid(igual + 1).trimmed());
    }
    // Kept only while no sale has happened since the file was written.
    bool valido = false;
    try {
        const QString salvo = InfoTexto(QStringLiteral("VendaBruta"));
        valido = !salvo.isEmpty() && inteiro(salvo, -1) == qint64(std::llround(GetVendaBruta() * 100));
    } catch (const EVUVuECFErro&) {
    }
    if (!valido)
        Informacoes().Clear();
}

// ---- registers -------------------------------------------------------------------------------------------------

QString TVUVuECFEscECF::registroCampo(const QString& Registrador, int Campo)
{
    RetornaInfoECF(Registrador);
    return m_resposta->Params.value(Campo);
}

double TVUVuECFEscECF::registroValor(const QString& Registrador, int Campo)
{
    return centavos(registroCampo(Registrador, Campo));
}

QDateTime TVUVuECFEscECF::GetDataHora()
{
    const QString t = RetornaInfoECF(QStringLiteral("9"));
    return QDateTime(QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt()),
                     QTime(t.mid(8, 2).toInt(), t.mid(10, 2).toInt(), t.mid(12, 2).toInt()));
}

QString TVUVuECFEscECF::GetNumCupom()
{
    QString r;
    for (int i = 0; i < 5 && r.isEmpty(); ++i) {
        RetornaInfoECF(QStringLiteral("1|1"));
        const QStringList& f = m_resposta->Params;
        if (f.size() > 1 && f[0] == u"1")
            r = f[1];
    }
    return r;
}

QString TVUVuECFEscECF::GetNumSerie() { return RetornaInfoECF(QStringLiteral("15|4")); }
QString TVUVuECFEscECF::GetCNPJ() { return RetornaInfoECF(QStringLiteral("15|8")); }
QString TVUVuECFEscECF::GetIE() { return RetornaInfoECF(QStringLiteral("15|9")); }
QString TVUVuECFEscECF::GetIM() { return RetornaInfoECF(QStringLiteral("15|10")); }
QString TVUVuECFEscECF::GetNumCRZ() { return registroCampo(QStringLiteral("1|4"), 1); }
QString TVUVuECFEscECF::GetNumCCF() { return registroCampo(QStringLiteral("1|5"), 1); }

QString TVUVuECFEscECF::GetNumCRO()
{
    if (NumCRO.isEmpty())
        NumCRO = registroCampo(QStringLiteral("1|3"), 1);
    return NumCRO;
}

double TVUVuECFEscECF::GetVendaBruta() { return registroValor(QStringLiteral("4|2"), 1); }
double TVUVuECFEscECF::GetGrandeTotal() { return registroValor(QStringLiteral("4|1"), 1); }
double TVUVuECFEscECF::GetSubTotal() { return InfoNumero(QStringLiteral("SubTotal")); }

double TVUVuECFEscECF::GetTotalPago()
{
    if (Informacoes().AchaIndice(QStringLiteral("TotalPago")) >= 0)
        return InfoNumero(QStringLiteral("TotalPago"));
    const double falta = InfoNumero(QStringLiteral("TotalAPagar"));
    return falta > 0 ? GetSubTotal() - falta : 0;
}

int TVUVuECFEscECF::GetNumUltimoItem()
{
    if (EhEpson())
        return inteiro(registroCampo(QStringLiteral("99|03"), 0));
    return InfoInteiro(QStringLiteral("NumUltItem"));
}

bool TVUVuECFEscECF::GetGavetaAberta() { return RetornaInfoECF(QStringLiteral("16|1")) == u"1"; }
bool TVUVuECFEscECF::GetPoucoPapel() { return RetornaInfoECF(QStringLiteral("16|2")) > QStringLiteral("0"); }

bool TVUVuECFEscECF::GetHorarioVerao()
{
    const QString r = RetornaInfoECF(QStringLiteral("9"));
    return !r.isEmpty() && r.back().toUpper() == u'V';
}

// ---- state -----------------------------------------------------------------------------------------------------

TVUVuECFEstado TVUVuECFEscECF::GetEstado()
{
    Estado = estNaoInicializada;
    if (!Ativo())
        return Estado;
    Estado = estDesconhecido;
    const int e = inteiro(RetornaInfoECF(QStringLiteral("16|5")), -1);
    if (e == 0)
        Estado = estLivre;
    else if (e == 10)
        Estado = estVenda;
    else if ((e >= 11 && e <= 13) || (e >= 21 && e <= 23))
        Estado = estPagamento;
    else if (e == 20)
        Estado = estNaoFiscal;
    else if (e >= 30 && e <= 32)
        Estado = estRelatorio;
    if (Estado == estLivre && EhDaruma()) {
        const int ret4 = m_resposta->RET.RET4;
        if (ret4 & 0x10) {
            Estado = estBloqueada;
            return Estado;
        }
        if (ret4 & 0x20) {
            Estado = estRequerZ;
            return Estado;
        }
    }
    if (Estado == estVenda && Subtotalizado)
        Estado = estPagamento;
    if ((Estado == estDesconhecido || Estado == estLivre) && inteiro(RetornaInfoECF(QStringLiteral("16|4"))) == 3)
        Estado = estBloqueada;
    if (Estado == estLivre || Estado == estBloqueada) {
        const int b = inteiro(registroCampo(QStringLiteral("8"), 1));
        if (b == 2) {
            Estado = estRequerZ;
            if (EhBematech() && (inteiro(registroCampo(QStringLiteral("99|10"), 0)) & 0x08))
                Estado = estBloqueada;
        } else if (Estado == estBloqueada && b == 0 && EhEpson()) {
            RetornaInfoECF(QStringLiteral("99|21"));
            if (m_resposta->Params.size() > 11 && m_resposta->Params[11] == u"S")
                Estado = estRequerZ;
        } else if (Estado == estBloqueada && (b == 0 || b == 1)) {
            Estado = estLivre;
        }
    }
    return Estado;
}

// ---- tax rates -------------------------------------------------------------------------------------------------

void TVUVuECFEscECF::CarregaAliquotas()
{
    QStringList campos;
    try {
        RetornaInfoECF(QStringLiteral("5"));
        campos = m_resposta->Params;
    } catch (const EVUVuECFErro&) {
        if (!(EhEpson() && m_resposta->CAT == 2 && m_resposta->RET.RET1 == 1))
            throw;
        campos.clear();
    }
    TVUVuECFClass::CarregaAliquotas();
    try {
        for (int i = 0; i + 3 < campos.size(); i += 4) {
            auto* a = new TVUVuECFAliquota;
            const QString tipo = campos[i + 1].trimmed();
            a->SetTipo(tipo.isEmpty() ? u'T' : tipo[0]);
            a->Indice = QString(a->Tipo()) + campos[i].trimmed();
            QString digitos;
            for (const QChar c : campos[i + 2])
                if (c.isDigit())
                    digitos += c;
            a->Aliquota = digitos.toInt() / 100.0;
            a->Total = centavos(campos[i + 3]);
            ListaAliquotas()->Add(a);
        }
    } catch (...) {
        ListaAliquotas().reset();
        throw;
    }
}

TVUVuECFAliquota* TVUVuECFEscECF::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    const QChar p = AliquotaICMS.isEmpty() ? QChar() : AliquotaICMS[0].toUpper();
    if (p == u'T' || p == u'S')
        AliquotaICMS = QString(p) + p + AliquotaICMS.mid(1, 2).rightJustified(2, u'0');
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFEscECF::ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao)
{
    if (!ListaAliquotas())
        CarregaAliquotas();
    bool ok = false;
    int pos = Posicao.trimmed().toInt(&ok);
    if (!ok) {
        TVUVuECFAliquotas& lista = *ListaAliquotas();
        QString ultimo = lista.Count() > 0 ? lista[lista.Count() - 1]->Indice : QString();
        QString digitos;
        for (const QChar c : ultimo)
            if (c.isDigit())
                digitos += c;
        pos = digitos.toInt() + 1;
    }
    m_comando->Zera(81);
    m_comando->AddParamInteger(pos);
    m_comando->AddParamString(QString(Tipo.toUpper()));
    const double v = std::trunc(std::round(Aliquota * 100 * 1e9) / 1e9);
    m_comando->AddParamString(QString::number(qint64(v)).rightJustified(4, u'0'));
    Envia();
    CarregaAliquotas();
}

// ---- readings --------------------------------------------------------------------------------------------------

void TVUVuECFEscECF::LeituraX()
{
    const QString coo = GetNumCupom();
    m_comando->Zera(20);
    m_comando->AddParamInteger(0);
    EnviaMemoria(QStringLiteral("LeituraX"), QStringLiteral("se a Leitura X foi impressa"), [this, coo] {
        return GetNumCupom() != coo ? TVUVuECFConferencia::Feito : TVUVuECFConferencia::NaoFeito;
    });
}

void TVUVuECFEscECF::ReducaoZ(const QDateTime& DataHora)
{
    const bool comData = DataHora.isValid() && DataHora.toMSecsSinceEpoch() != 0;
    const QString crz = GetNumCRZ();
    auto enviar = [&](bool data) {
        m_comando->Zera(21);
        if (data) {
            m_comando->AddParamDateTime(u'D', DataHora);
            m_comando->AddParamDateTime(u'H', DataHora);
        } else {
            m_comando->AddParamString({});
            m_comando->AddParamString({});
        }
        m_comando->AddParamInteger(0);
        m_comando->TimeOut = std::max(120, TimeOut());
        EnviaMemoria(QStringLiteral("ReducaoZ"), QStringLiteral("se a Redução Z foi feita"), [this, crz] {
            return GetNumCRZ() != crz ? TVUVuECFConferencia::Feito : TVUVuECFConferencia::NaoFeito;
        });
    };
    try {
        enviar(comData);
    } catch (const EVUVuECFSemResposta&) {
        const int cat = m_resposta->CAT, ret1 = m_resposta->RET.RET1;
        if ((cat == 13 || cat == 16) && ret1 == 3) {
            enviar(false);
        } else if (cat == 5 && ret1 == 1) {
            m_comando->Zera(31);
            Envia();
            enviar(comData);
        } else {
            throw;
        }
    }
    RelogioDispositivo().Pausar(800);
    Informacoes().Clear();
    GravaInfo(true);
}

} // namespace tavoren

// ---- files through the maker's own driver ----------------------------------------------------------------------

#include "devices/VUVuECFFabricantes.h"
#include "devices/devicelayer/VUVuDevice.h"

namespace tavoren {

void TVUVuECFEscECF::comFabricante(const std::function<void(TVUVuECFClass&)>& Fabricante,
                                   const std::function<void()>& Base)
{
    const TVUVuECFFabricante quem = FabricantePorMarca(Marca);
    if (quem == TVUVuECFFabricante::Outro) {
        Base();
        return;
    }
    TVUVuDevice& porta = *Device();
    // The maker's driver resets the port's settings when made: all of them come back afterwards.
    struct Porta {
        QString nome;
        int baud, data;
        TVUVuDeviceParity paridade;
        TVUVuDeviceStop stop;
        TVUVuDeviceHandShake aperto;
        bool hard, soft;
    } salva{porta.Porta(), porta.Baud, porta.Data, porta.Parity, porta.Stop, porta.HandShake, porta.HardFlow,
            porta.SoftFlow};
    PortaSalva = salva.nome + u':' + QString::number(salva.baud);
    Desativar();
    std::exception_ptr falha;
    try {
        std::unique_ptr<TVUVuECFClass> driver = CriaECFFabricante(quem, Owner());
        driver->PathDLL = PathDLL;
        driver->ArqLOG = ArqLOG;
        if (quem == TVUVuECFFabricante::Daruma) {
            porta.Baud = 115200;
        } else if (quem == TVUVuECFFabricante::Epson) {
            if (porta.Ativo())
                porta.Desativar();
            porta.SetPorta(QStringLiteral("USB"));
            porta.Baud = 115200;
        }
        Fabricante(*driver);
    } catch (...) {
        falha = std::current_exception();
    }
    try {
        if (porta.Ativo())
            porta.Desativar();
    } catch (...) {
    }
    porta.SetPorta(salva.nome);
    porta.Baud = salva.baud;
    porta.Data = salva.data;
    porta.Parity = salva.paridade;
    porta.Stop = salva.stop;
    porta.HandShake = salva.aperto;
    porta.HardFlow = salva.hard;
    porta.SoftFlow = salva.soft;
    PortaSalva.clear();
    try {
        Ativar();
    } catch (...) {
        if (!falha)
            throw;
    }
    if (falha)
        std::rethrow_exception(falha);
}

void TVUVuECFEscECF::EspelhoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet& Documentos)
{
    comFabricante([&](TVUVuECFClass& d) { d.EspelhoMFD_DLLPorData(DataInicial, DataFinal, NomeArquivo, Documentos); },
                  [&] { TVUVuECFClass::EspelhoMFD_DLLPorData(DataInicial, DataFinal, NomeArquivo, Documentos); });
}

void TVUVuECFEscECF::EspelhoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                          const TVUVuECFTipoDocumentoSet& Documentos)
{
    comFabricante([&](TVUVuECFClass& d) { d.EspelhoMFD_DLLPorCOO(COOInicial, COOFinal, NomeArquivo, Documentos); },
                  [&] { TVUVuECFClass::EspelhoMFD_DLLPorCOO(COOInicial, COOFinal, NomeArquivo, Documentos); });
}

void TVUVuECFEscECF::ArquivoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                           const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet& Documentos,
                                           TVUVuECFFinalizaArqMFD Finalidade)
{
    comFabricante(
        [&](TVUVuECFClass& d) { d.ArquivoMFD_DLLPorData(DataInicial, DataFinal, NomeArquivo, Documentos, Finalidade); },
        [&] { TVUVuECFClass::ArquivoMFD_DLLPorData(DataInicial, DataFinal, NomeArquivo, Documentos, Finalidade); });
}

void TVUVuECFEscECF::ArquivoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                          const TVUVuECFTipoDocumentoSet& Documentos,
                                          TVUVuECFFinalizaArqMFD Finalidade, TVUVuECFTipoContador TipoContador)
{
    comFabricante(
        [&](TVUVuECFClass& d) {
            d.ArquivoMFD_DLLPorCOO(COOInicial, COOFinal, NomeArquivo, Documentos, Finalidade, TipoContador);
        },
        [&] {
            TVUVuECFClass::ArquivoMFD_DLLPorCOO(COOInicial, COOFinal, NomeArquivo, Documentos, Finalidade,
                                                TipoContador);
        });
}

void TVUVuECFEscECF::ArquivoMF_Binario_DLL(const QString& NomeArquivo)
{
    comFabricante([&](TVUVuECFClass& d) { d.ArquivoMF_Binario_DLL(NomeArquivo); },
                  [&] { TVUVuECFClass::ArquivoMF_Binario_DLL(NomeArquivo); });
}

void TVUVuECFEscECF::ArquivoMFD_Binario_DLL(TVUVuECFTipoFaixa Tipo, const QString& NomeArquivo,
                                            const QString& Inicial, const QString& Final)
{
    comFabricante([&](TVUVuECFClass& d) { d.ArquivoMFD_Binario_DLL(Tipo, NomeArquivo, Inicial, Final); },
                  [&] { TVUVuECFClass::ArquivoMFD_Binario_DLL(Tipo, NomeArquivo, Inicial, Final); });
}

void TVUVuECFEscECF::GerarArquivosCAT52(const QDate& DataInicial, const QDate& DataFinal, const QString& DirArquivos,
                                        const QString& NumSerie)
{
    const QString serie = NumSerie.isEmpty() ? GetNumSerie() : NumSerie;
    comFabricante([&](TVUVuECFClass& d) { d.GerarArquivosCAT52(DataInicial, DataFinal, DirArquivos, serie); },
                  [&] { TVUVuECFClass::GerarArquivosCAT52(DataInicial, DataFinal, DirArquivos, serie); });
}

} // namespace tavoren
