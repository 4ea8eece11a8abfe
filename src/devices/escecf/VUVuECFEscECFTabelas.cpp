// The ESC/ECF driver's information file, registers, state, tax rates and readings.

#include "VUVuECFEscECF.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "framework/data/PastaPrograma.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <QMap>
#include <QRegularExpression>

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
        RecarregarTabela(TTabelaECF::Aliquotas);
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
    RecarregarTabela(TTabelaECF::Aliquotas);
}

// ---- readings --------------------------------------------------------------------------------------------------

void TVUVuECFEscECF::LeituraX()
{
    // The reading prints a document, the next COO.
    const auto conferir = conferirCOO();
    m_comando->Zera(20);
    m_comando->AddParamInteger(0);
    EnviaMemoria(QStringLiteral("LeituraX"), QStringLiteral("se a Leitura X foi impressa"), conferir);
}

void TVUVuECFEscECF::ReducaoZ(const QDateTime& DataHora)
{
    const bool comData = DataHora.isValid() && DataHora.toMSecsSinceEpoch() != 0;
    auto enviar = [&](bool data) {
        // The closing moves the closings counter by one.
        const auto conferir = ConferirPeloContador([this] { return Contador(QStringLiteral("1|4")); });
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
        EnviaMemoria(QStringLiteral("ReducaoZ"), QStringLiteral("se a Redução Z foi feita"), conferir);
    };
    try {
        enviar(comData);
    } catch (const EVUVuECFSemResposta&) {
        const int cat = m_resposta->CAT, ret1 = m_resposta->RET.RET1;
        if ((cat == 13 || cat == 16) && ret1 == 3) {
            enviar(false);
        } else if (cat == 5 && ret1 == 1) {
            cancelarAberto();
            enviar(comData);
        } else {
            throw;
        }
    }
    RelogioDispositivo().Pausar(800);
    Informacoes().Clear();
    GravaInfo(true);
}

void TVUVuECFEscECF::linhasDaResposta(QStringList& Linhas)
{
    Linhas = m_resposta->Params.join(QString()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

void TVUVuECFEscECF::LeituraXSerial(QStringList& Linhas)
{
    m_comando->Zera(20);
    m_comando->AddParamInteger(1);
    Envia();
    linhasDaResposta(Linhas);
}

void TVUVuECFEscECF::leituraMemoriaFiscal(bool Serial, bool PorData, const QDateTime& DI, const QDateTime& DF, int RI,
                                          int RF, bool Simplificada, QStringList* Linhas)
{
    // Printed, the reading is a document of its own: told by the COO, as the X, read before the packet is made.
    std::function<TVUVuECFConferencia()> conferir;
    if (!Linhas)
        conferir = conferirCOO();
    m_comando->Zera(22);
    m_comando->AddParamInteger(Serial ? 1 : 0);
    m_comando->AddParamInteger(Simplificada ? 2 : 1);
    m_comando->AddParamInteger(PorData ? 1 : 2);
    if (PorData) {
        m_comando->AddParamDateTime(u'D', DI);
        m_comando->AddParamDateTime(u'D', DF);
    } else {
        m_comando->AddParamInteger(RI);
        m_comando->AddParamInteger(RF);
    }
    if (Linhas) {
        Envia();
        linhasDaResposta(*Linhas);
        return;
    }
    EnviaMemoria(QStringLiteral("LeituraMemoriaFiscal"), QStringLiteral("se a leitura da memória fiscal foi impressa"),
                 conferir);
}

void TVUVuECFEscECF::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                 bool Simplificada)
{
    leituraMemoriaFiscal(false, true, DataInicial, DataFinal, 0, 0, Simplificada, nullptr);
}

void TVUVuECFEscECF::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada)
{
    leituraMemoriaFiscal(false, false, {}, {}, ReducaoInicial, ReducaoFinal, Simplificada, nullptr);
}

void TVUVuECFEscECF::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                       QStringList& Linhas, bool Simplificada)
{
    leituraMemoriaFiscal(true, true, DataInicial, DataFinal, 0, 0, Simplificada, &Linhas);
}

void TVUVuECFEscECF::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                          bool Simplificada)
{
    leituraMemoriaFiscal(true, false, {}, {}, ReducaoInicial, ReducaoFinal, Simplificada, &Linhas);
}

void TVUVuECFEscECF::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    m_comando->Zera(80);
    m_comando->AddParamInteger(EHorarioVerao ? 1 : 0);
    Envia();
}

void TVUVuECFEscECF::MudaHorarioVerao() { MudaHorarioVeraoPara(!GetHorarioVerao()); }

// ---- the last closing's data -----------------------------------------------------------------------------------

namespace {

double valorRZ(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok ? ArredondaABNT(v / 100.0, 2) : -1;
}

// A value of the printed reading: blanks trimmed, "." as thousands, "," as decimals; -1 when not a number.
double valorLeitura(const QString& s)
{
    QString t = s.trimmed();
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : -1;
}

// The total named `Nome` in the fields of register 17: for a rate, the field after the rate that follows the name.
double totalRegistro17(const QStringList& c, const QString& Nome, double Aliquota, bool Daruma)
{
    for (int i = 0; i + 2 < c.size(); ++i) {
        if (c[i] != Nome)
            continue;
        if (Aliquota == 0 && Daruma)
            return valorRZ(c[i + 1]);
        const QString t = c[i + 1].trimmed();
        double taxa;
        if (t.contains(u'.') || t.contains(u',')) {
            QString u = t;
            u.replace(u',', u'.');
            taxa = u.toDouble();
        } else {
            taxa = t.toInt() / 100.0;
        }
        if (std::abs(taxa - Aliquota) < 0.001)
            return valorRZ(c[i + 2]);
    }
    return -1;
}

} // namespace

void TVUVuECFEscECF::LeDadosRZBematech(int CRZ)
{
    TVUVuECFDadosRZ& rz = DadosReducaoZClass();
    QStringList linhas;
    LeituraMemoriaFiscalSerialPorReducao(CRZ, CRZ, linhas, false);
    int i = 0;
    while (i < linhas.size() && !linhas[i].startsWith(QLatin1String("CRZ")))
        ++i;
    const QString chave = QString::number(CRZ).rightJustified(4, u'0');
    ++i;
    while (i < linhas.size() && !linhas[i].startsWith(chave))
        ++i;
    if (i >= linhas.size())
        return;
    auto numero = [](const QString& s) {
        bool ok = false;
        const int v = s.trimmed().toInt(&ok);
        return ok ? v : -1;
    };
    const QString& l = linhas[i];
    rz.CRZ = numero(l.mid(0, 4));
    rz.CRO = numero(l.mid(11, 3));
    rz.COO = numero(l.mid(16, 9));
    const QDate mov = QDate::fromString(l.mid(27, 19).trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
    if (mov.isValid())
        rz.SetDataDoMovimento(QDateTime(mov, QTime()));
    i += 2;
    if (i >= linhas.size())
        return;
    rz.CFC = numero(linhas[i].mid(0, 6));
    rz.VendaBruta = valorLeitura(linhas[i].mid(7));
    QMap<QString, double> pares;
    for (++i; i < linhas.size() && !linhas[i].contains(QString(40, u'-')); ++i) {
        for (const QString& metade : {linhas[i].left(24), linhas[i].mid(24, 24)}) {
            const int igual = int(metade.indexOf(u'='));
            if (igual > 0 && !pares.contains(metade.left(igual).trimmed()))
                pares.insert(metade.left(igual).trimmed(), valorLeitura(metade.mid(igual + 1)));
        }
    }
    // Each pair taken once; a value below 0 is not taken.
    auto tomarSe = [&](const QString& nome, double& destino) {
        if (!pares.contains(nome))
            return;
        const double v = pares.take(nome);
        if (v >= 0)
            destino = v;
    };
    tomarSe(QStringLiteral("DT"), rz.TotalDescontos);
    tomarSe(QStringLiteral("DS"), rz.TotalDescontosISSQN);
    tomarSe(QStringLiteral("AT"), rz.TotalAcrescimos);
    tomarSe(QStringLiteral("AS"), rz.TotalAcrescimosISSQN);
    tomarSe(QStringLiteral("CT"), rz.TotalCancelamentos);
    tomarSe(QStringLiteral("CS"), rz.TotalCancelamentosISSQN);
    for (auto* a : *ListaAliquotas()) {
        const QString nome = QString(a->Tipo()) + QString::asprintf("%05.2f", a->Aliquota).replace(u'.', u',') + u'%';
        const QString nomePonto = QString(a->Tipo()) + QString::asprintf("%05.2f", a->Aliquota) + u'%';
        auto* x = new TVUVuECFAliquota;
        x->Assign(*a);
        tomarSe(nome, x->Total);
        tomarSe(nomePonto, x->Total);
        rz.AdicionaAliquota(x);
    }
    auto naoTributados = [&](const char* prefixo, double& destino) {
        for (int k = 1; k <= 3; ++k) {
            const QString n = QLatin1String(prefixo) + QString::number(k);
            if (!pares.contains(n))
                continue;
            const double v = pares.take(n);
            if (v < 0)
                continue;
            destino = (k == 1 || destino < 0) ? v : destino + v;
        }
    };
    naoTributados("F", rz.TotalSubstituicaoTributaria);
    naoTributados("N", rz.TotalNaoTributado);
    naoTributados("I", rz.TotalIsencao);
    naoTributados("FS", rz.TotalSubstituicaoTributariaISSQN);
    naoTributados("NS", rz.TotalNaoTributadoISSQN);
    naoTributados("IS", rz.TotalIsencaoISSQN);
}

QString TVUVuECFEscECF::GetDadosUltimaReducaoZ()
{
    IniciaDadosRZ();
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    TVUVuECFDadosRZ& rz = DadosReducaoZClass();
    bool ok = false;
    const int crz = Dono().NumCRZ().trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuECFErro(QStringLiteral("Erro ao obter CRZ atual"));
    const QString registro = QStringLiteral("17|") + QString::number(crz);
    for (int i = 0; i < 3; ++i) {
        RetornaInfoECF(registro);
        if (m_resposta->TBR >= 1)
            break;
    }
    const QString texto = m_resposta->Params.join(u'\n');
    if (texto.toUpper().startsWith(QLatin1String("ERRO:")))
        throw EVUVuECFErro(texto);
    if (m_resposta->TBR < 1)
        throw EVUVuECFErro(QStringLiteral("Erro ao obter Dados da Redução Z: ") + QString::number(crz));
    const QStringList c = m_resposta->Params;
    const int lido = inteiro(c.value(0), -1);
    if (EhBematech() && lido != crz) {
        LeDadosRZBematech(crz);
        rz.GrandeTotal = valorRZ(registroCampo(QStringLiteral("8"), 3));
    } else {
        rz.CRZ = lido;
        const QDate mov = QDate::fromString(c.value(1), QStringLiteral("ddMMyyyy"));
        if (mov.isValid())
            rz.SetDataDoMovimento(QDateTime(mov, QTime()));
        rz.DataHoraEmissao = QDateTime::fromString(c.value(2), QStringLiteral("ddMMyyyyhhmmss"));
        rz.CRO = inteiro(c.value(3), -1);
        rz.NumCOOInicial = c.value(4);
        rz.COO = inteiro(c.value(5), -1);
        rz.VendaBruta = valorRZ(c.value(7));
        rz.TotalDescontos = valorRZ(c.value(8));
        rz.TotalAcrescimos = valorRZ(c.value(9));
        rz.TotalCancelamentos = valorRZ(c.value(10));
        rz.TotalDescontosISSQN = valorRZ(c.value(11));
        rz.TotalAcrescimosISSQN = valorRZ(c.value(12));
        rz.TotalCancelamentosISSQN = valorRZ(c.value(13));
        const bool daruma = EhDaruma();
        for (auto* a : *ListaAliquotas()) {
            auto* x = new TVUVuECFAliquota;
            x->Assign(*a);
            const double v = totalRegistro17(c, a->Indice, a->Aliquota, daruma);
            if (v >= 0)
                x->Total = v;
            rz.AdicionaAliquota(x);
        }
        auto naoTributados = [&](const char* prefixo, double& destino) {
            for (int k = 1; k <= 3; ++k) {
                const double v = totalRegistro17(c, QLatin1String(prefixo) + QString::number(k), 0, daruma);
                destino = k == 1 ? v : std::max(0.0, destino) + std::max(0.0, v);
            }
        };
        naoTributados("F", rz.TotalSubstituicaoTributaria);
        naoTributados("N", rz.TotalNaoTributado);
        naoTributados("I", rz.TotalIsencao);
        naoTributados("FS", rz.TotalSubstituicaoTributariaISSQN);
        naoTributados("NS", rz.TotalNaoTributadoISSQN);
        naoTributados("IS", rz.TotalIsencaoISSQN);
        if (EhEpson()) {
            RetornaInfoECF(QStringLiteral("99|30&") + QString::number(crz));
            const QStringList e = m_resposta->Params;
            auto n = [&](int i) { return inteiro(e.value(i)); };
            int p = 3 * n(4) + 5;
            p += 3 * n(p) + 2;
            p += 3 * n(p) + 2;
            p += 2 * n(p) + 2;
            rz.GNF = n(p);
            rz.CCF = n(p + 3);
            rz.CFD = n(p + 4);
            rz.CCDC = n(p + 5);
            rz.GRG = n(p + 6);
            rz.CFC = n(p + 8);
            rz.GrandeTotal = valorRZ(e.value(p + 11));
            p += 25;
            p += 3 * n(p) + 2;
            p += 3 * n(p) + 3;
            const int k1 = n(p);
            auto somar = [](double& d, double v) { d = std::max(0.0, d) + std::max(0.0, v); };
            for (int i = 1; i <= k1; ++i) {
                const QString nome = e.value(p + i).left(1);
                const double v = valorRZ(e.value(p + i + k1));
                if (nome == u"F")
                    somar(rz.TotalSubstituicaoTributaria, v);
                else if (nome == u"N")
                    somar(rz.TotalNaoTributado, v);
                else if (nome == u"I")
                    somar(rz.TotalIsencao, v);
            }
            p += 2 * k1 + 1;
            const int k2 = n(p);
            for (int i = 1; i <= k2; ++i) {
                const QString nome = e.value(p + i).left(2);
                const double v = valorRZ(e.value(p + i + k2));
                if (nome == u"FS")
                    somar(rz.TotalSubstituicaoTributariaISSQN, v);
                else if (nome == u"NS")
                    somar(rz.TotalNaoTributadoISSQN, v);
                else if (nome == u"IS")
                    somar(rz.TotalIsencaoISSQN, v);
            }
        } else {
            rz.GrandeTotal = valorRZ(registroCampo(QStringLiteral("8"), 3));
        }
    }
    rz.CalculaValoresVirtuais();
    return rz.MontaDadosReducaoZ();
}

// ---- more registers --------------------------------------------------------------------------------------------

QString TVUVuECFEscECF::GetNumLoja()
{
    if (!NumLoja.isEmpty())
        return NumLoja;
    if (EhBematech())
        NumLoja = registroCampo(QStringLiteral("99|5"), 1);
    else if (EhEpson())
        NumLoja = registroCampo(QStringLiteral("99|15"), 9);
    else if (EhDaruma())
        NumLoja = RetornaInfoECF(QStringLiteral("200|129"));
    return NumLoja;
}

QString TVUVuECFEscECF::GetNumReducoesZRestantes() { return registroCampo(QStringLiteral("1|15"), 1); }

QString TVUVuECFEscECF::GetCliche()
{
    QStringList l;
    for (const char* r : {"15|15", "15|16", "15|17"})
        l << RetornaInfoECF(QLatin1String(r));
    return l.join(QStringLiteral("\r\n"));
}

QDateTime TVUVuECFEscECF::GetDataHoraSB()
{
    if (!DataHoraSB.isValid() || DataHoraSB.toMSecsSinceEpoch() == 0)
        DataHoraSB = TVUVuECFClass::GetDataHoraSB();
    return DataHoraSB;
}

QDateTime TVUVuECFEscECF::GetDataMovimento()
{
    const QDate d = QDate::fromString(registroCampo(QStringLiteral("8"), 0).trimmed(), QStringLiteral("ddMMyyyy"));
    return d.isValid() ? QDateTime(d, QTime()) : QDateTime();
}

QString TVUVuECFEscECF::GetNumGNF() { return registroCampo(QStringLiteral("1|2"), 1); }
QString TVUVuECFEscECF::GetNumGRG() { return registroCampo(QStringLiteral("1|9"), 1); }
QString TVUVuECFEscECF::GetNumCDC() { return registroCampo(QStringLiteral("1|8"), 1); }
QString TVUVuECFEscECF::GetNumCFC() { return registroCampo(QStringLiteral("1|11"), 1); }
QString TVUVuECFEscECF::GetNumGNFC() { return registroCampo(QStringLiteral("1|10"), 1); }
QString TVUVuECFEscECF::GetNumCFD() { return registroCampo(QStringLiteral("1|7"), 1); }
QString TVUVuECFEscECF::GetNumNCN() { return registroCampo(QStringLiteral("1|14"), 1); }
QString TVUVuECFEscECF::GetNumCOOInicial() { return registroCampo(QStringLiteral("8"), 2); }
double TVUVuECFEscECF::GetTotalCancelamentos() { return registroValor(QStringLiteral("4|3"), 1); }
double TVUVuECFEscECF::GetTotalDescontos() { return registroValor(QStringLiteral("4|4"), 1); }
double TVUVuECFEscECF::GetTotalCancelamentosISSQN() { return registroValor(QStringLiteral("4|5"), 1); }
double TVUVuECFEscECF::GetTotalDescontosISSQN() { return registroValor(QStringLiteral("4|6"), 1); }
double TVUVuECFEscECF::GetTotalAcrescimos() { return registroValor(QStringLiteral("4|8"), 1); }
double TVUVuECFEscECF::GetTotalAcrescimosISSQN() { return registroValor(QStringLiteral("4|9"), 1); }
double TVUVuECFEscECF::GetTotalTroco() { return registroValor(QStringLiteral("7|21"), 1); }

// The non-taxed totals come from the totalizers read again each time.
double TVUVuECFEscECF::GetTotalSubstituicaoTributaria()
{
    RecarregarTabela(TTabelaECF::TotalizadoresNaoTributados);
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("F"));
}

double TVUVuECFEscECF::GetTotalNaoTributado()
{
    RecarregarTabela(TTabelaECF::TotalizadoresNaoTributados);
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("N"));
}

double TVUVuECFEscECF::GetTotalIsencao()
{
    RecarregarTabela(TTabelaECF::TotalizadoresNaoTributados);
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("I"));
}

double TVUVuECFEscECF::GetTotalSubstituicaoTributariaISSQN()
{
    RecarregarTabela(TTabelaECF::TotalizadoresNaoTributados);
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("FS"));
}

double TVUVuECFEscECF::GetTotalNaoTributadoISSQN()
{
    RecarregarTabela(TTabelaECF::TotalizadoresNaoTributados);
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("NS"));
}

double TVUVuECFEscECF::GetTotalIsencaoISSQN()
{
    RecarregarTabela(TTabelaECF::TotalizadoresNaoTributados);
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("IS"));
}

TVUVuECFTipoDocumento TVUVuECFEscECF::GetTipoUltimoDocumento()
{
    if (!EhEpson())
        return TVUVuECFClass::GetTipoUltimoDocumento();
    static const QMap<int, TVUVuECFTipoDocumento> tipos = {
        {1, docCF},           {2, docRZ},  {3, docLX},     {5, docLMF},         {22, docCupomAdicional},
        {23, docCFCancelamento}, {24, docCNF}, {25, docCNFCancelamento}, {26, docEstornoPagto}, {27, docCCD},
        {28, docEstornoCCD},  {29, docRG}};
    return tipos.value(inteiro(registroCampo(QStringLiteral("99|09"), 0), -1), docNaoReconhecido);
}

void TVUVuECFEscECF::CarregaTotalizadoresNaoTributados()
{
    RetornaInfoECF(QStringLiteral("6|0"));
    const QStringList c = m_resposta->Params;
    auto lista = std::make_unique<TVUVuECFTotalizadoresNaoTributados>();
    for (int i = 0; i + 1 < c.size(); i += 2) {
        auto* t = lista->New();
        t->Indice = c[i].trimmed();
        t->SetTipo(t->Indice.contains(u'S') ? u'S' : u'T');
        t->Total = centavos(c[i + 1]);
    }
    ListaTotalizadores() = std::move(lista);
}

// ---- payment forms, reports and non-fiscal receipts: totals, finders and programming -------------------------

QString TVUVuECFEscECF::DescricaoImprimivel(const QString& Descricao) { return TiraAcentos(Descricao).left(15); }

namespace {

// The position to program: the one given when numeric, else the last index's number plus 1.
int posicaoNova(const QString& Posicao, const QString& UltimoIndice)
{
    bool ok = false;
    const int p = Posicao.trimmed().toInt(&ok);
    if (ok)
        return p;
    QString d;
    for (const QChar c : UltimoIndice)
        if (c.isDigit())
            d += c;
    return d.toInt() + 1;
}

} // namespace

void TVUVuECFEscECF::LerTotaisFormaPagamento()
{
    if (!ListaFormasPagamento())
        RecarregarTabela(TTabelaECF::FormasPagamento);
    RetornaInfoECF(QStringLiteral("7"));
    const QStringList c = m_resposta->Params;
    for (int i = 0; i + 1 < c.size(); i += 2) {
        const int indice = inteiro(c[i], -1);
        for (auto* f : *ListaFormasPagamento())
            if (inteiro(f->Indice, -2) == indice)
                f->Total = centavos(c[i + 1]);
    }
}

TVUVuECFFormaPagamento* TVUVuECFEscECF::AchaFPGDescricao(const QString& Descricao, bool BuscaExata, bool IgnorarCase,
                                                         bool IgnorarAcentos)
{
    return TVUVuECFClass::AchaFPGDescricao(DescricaoImprimivel(Descricao), BuscaExata, IgnorarCase, IgnorarAcentos);
}

void TVUVuECFEscECF::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao)
{
    Descricao = DescricaoImprimivel(Descricao);
    auto* lista = FormasPagamento();
    const int pos = posicaoNova(Posicao, lista->Count() > 0 ? (*lista)[lista->Count() - 1]->Indice : QString());
    m_comando->Zera(84);
    m_comando->AddParamInteger(pos);
    m_comando->AddParamString(Descricao);
    m_comando->AddParamInteger(PermiteVinculado ? 1 : 0);
    Envia();
    RecarregarTabela(TTabelaECF::FormasPagamento);
}

void TVUVuECFEscECF::LerTotaisRelatoriosGerenciais()
{
    if (!ListaRelatoriosGerenciais())
        RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
    RetornaInfoECF(QStringLiteral("2"));
    const QStringList c = m_resposta->Params;
    for (int i = 0; i + 1 < c.size(); i += 2)
        for (auto* r : *ListaRelatoriosGerenciais())
            if (inteiro(r->Indice, -2) == inteiro(c[i], -1))
                r->Contador = inteiro(c[i + 1]);
}

TVUVuECFRelatorioGerencial* TVUVuECFEscECF::AchaRGDescricao(const QString& Descricao, bool BuscaExata,
                                                            bool IgnorarCase)
{
    return TVUVuECFClass::AchaRGDescricao(DescricaoImprimivel(Descricao), BuscaExata, IgnorarCase);
}

void TVUVuECFEscECF::ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao)
{
    Descricao = DescricaoImprimivel(Descricao);
    auto* lista = RelatoriosGerenciais();
    const int pos = posicaoNova(Posicao, lista->Count() > 0 ? (*lista)[lista->Count() - 1]->Indice : QString());
    m_comando->Zera(86);
    m_comando->AddParamInteger(pos);
    m_comando->AddParamString(Descricao);
    Envia();
    RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
}

void TVUVuECFEscECF::LerTotaisComprovanteNaoFiscal()
{
    if (!ListaComprovantesNaoFiscais())
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    RetornaInfoECF(QStringLiteral("3"));
    const QStringList c = m_resposta->Params;
    for (int i = 0; i + 2 < c.size(); i += 3)
        for (auto* n : *ListaComprovantesNaoFiscais())
            if (inteiro(n->Indice, -2) == inteiro(c[i], -1)) {
                n->Contador = inteiro(c[i + 1]);
                n->Total = centavos(c[i + 2]);
            }
}

TVUVuECFComprovanteNaoFiscal* TVUVuECFEscECF::AchaCNFDescricao(const QString& Descricao, bool BuscaExata,
                                                               bool IgnorarCase)
{
    return TVUVuECFClass::AchaCNFDescricao(DescricaoImprimivel(Descricao), BuscaExata, IgnorarCase);
}

void TVUVuECFEscECF::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao)
{
    Descricao = DescricaoImprimivel(Descricao);
    auto* lista = ComprovantesNaoFiscais();
    const int pos = posicaoNova(Posicao, lista->Count() > 0 ? (*lista)[lista->Count() - 1]->Indice : QString());
    m_comando->Zera(85);
    m_comando->AddParamInteger(pos);
    m_comando->AddParamString(Descricao);
    m_comando->AddParamString(Tipo == u"-" ? QStringLiteral("S") : QStringLiteral("E"));
    Envia();
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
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
