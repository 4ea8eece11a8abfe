// The Daruma printers' counters, totals and tables: the detail-memory printers read numbered registers, the FS-2000
// and the older printers fixed positions of the answers of their reading commands.

#include "VUVuECFDaruma.h"
#include "VUVuECFDarumaComum.h"
#include "devices/VUVuECF.h"
#include "devices/devicelayer/VUVuUtil.h"

namespace tavoren {

using namespace daruma;

namespace {

QDateTime dataHora14(const QString& t)  // ddmmyyyyhhnnss
{
    const QDate d(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    const QTime h(t.mid(8, 2).toInt(), t.mid(10, 2).toInt(), t.mid(12, 2).toInt());
    return d.isValid() ? QDateTime(d, h.isValid() ? h : QTime(0, 0)) : QDateTime();
}

QDateTime dataHora12(const QString& t)  // ddmmyyhhnnss, this century
{
    const int seculo = QDate::currentDate().year() / 100 * 100;
    const QDate d(seculo + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    const QTime h(t.mid(6, 2).toInt(), t.mid(8, 2).toInt(), t.mid(10, 2).toInt());
    return d.isValid() ? QDateTime(d, h.isValid() ? h : QTime(0, 0)) : QDateTime();
}

// The 12 characters before the last one.
QString antesDoUltimo(const QString& r) { return r.size() >= 13 ? r.mid(r.size() - 13, 12) : QString(); }

bool entradaValida(const QString& e) { return !e.trimmed().isEmpty() && em(e, 1) != FF; }

} // namespace

int TVUVuECFDaruma::registradorInt(int Registrador) { return inteiro(RetornaInfoECF(QString::number(Registrador))); }

double TVUVuECFDaruma::registradorValor(int Registrador) { return valor(RetornaInfoECF(QString::number(Registrador))); }

QString TVUVuECFDaruma::respostaEF()
{
    const QString r = enviar(ESC + b(0xEF));
    return r.startsWith(u':' + ESC + b(0xEF)) ? r : QString();
}

QString TVUVuECFDaruma::respostaEB()
{
    const QString r = enviar(ESC + b(0xEB));
    return r.startsWith(u':') ? r : QString();
}

QString TVUVuECFDaruma::respostaED()
{
    const QString r = enviar(ESC + b(0xED));
    return r.startsWith(u':') ? r : QString();
}

QString TVUVuECFDaruma::respostaF0()
{
    if (NumVersao() <= 344 || FS2000())
        return {};
    const QString r = enviar(ESC + b(0xF0));
    return r.startsWith(u':' + ESC + b(0xF0)) ? r : QString();
}

QString TVUVuECFDaruma::LeRegistradoresF4()
{
    if (CacheRegistradoresF4.isEmpty()) {
        const QString r = enviar(ESC + b(0xF4));
        if (r.startsWith(u':' + ESC + b(0xF4)))
            CacheRegistradoresF4 = r;
    }
    return CacheRegistradoresF4;
}

// ---- getters ---------------------------------------------------------------------------------------------------

QDateTime TVUVuECFDaruma::GetDataHora()
{
    if (MFD)
        return dataHora14(RetornaInfoECF(QStringLiteral("66")));
    return dataHora12(antesDoUltimo(enviar(ESC + b(0xE6))));
}

QString TVUVuECFDaruma::GetNumCupom()
{
    if (MFD)
        return !COOAtual.trimmed().isEmpty() ? COOAtual.trimmed() : RetornaInfoECF(QStringLiteral("26"));
    if (FS2000()) {
        if (!COOAtual.isEmpty())
            return COOAtual;
        const QString r = respostaEB();
        return r.isEmpty() ? QString() : num(inteiro(pos(r, 8, 13)), 6);
    }
    const QString r = respostaEF();
    if (r.isEmpty())
        return {};
    int coo = inteiro(pos(r, 9, 14));
    if (pos(r, 8, 8) == QLatin1String("2"))
        --coo;
    return num(coo, 6);
}

QString TVUVuECFDaruma::GetNumECF()
{
    if (CacheNumECF.isEmpty()) {
        if (MFD)
            CacheNumECF = RetornaInfoECF(QStringLiteral("107"));
        else if (FS2000())
            CacheNumECF = pos(enviar(ESC + b(0xE9)), 29, 32);
        else
            CacheNumECF = pos(respostaEF(), 4, 7);
    }
    return CacheNumECF;
}

QString TVUVuECFDaruma::GetNumLoja()
{
    if (CacheNumLoja.isEmpty())
        CacheNumLoja = MFD ? RetornaInfoECF(QStringLiteral("129")) : TVUVuECFClass::GetNumLoja();
    return CacheNumLoja;
}

QString TVUVuECFDaruma::GetNumSerie()
{
    if (MFD)
        return RetornaInfoECF(QStringLiteral("78"));
    if (FS2000())
        return pos(enviar(ESC + b(0xE9)), 17, 24);
    const QString r = enviar(ESC + b(0xEC));
    return r.startsWith(QLatin1String(":V")) ? r.mid(2, NumVersao() > 344 ? 8 : 6) : QString();
}

QString TVUVuECFDaruma::GetNumSerieMFD() { return MFD ? RetornaInfoECF(QStringLiteral("77")) : QString(); }

double TVUVuECFDaruma::GetSubTotal()
{
    if (MFD)
        return SubTotalMFD > 0 ? SubTotalMFD : registradorValor(47);
    if (FS2000())
        return valor(pos(respostaEB(), 29, 40));
    const QString r = respostaEF();
    return NumVersao() < 345 ? valor(pos(r, 31, 51)) : valor(pos(r, 29, 42));
}

double TVUVuECFDaruma::GetTotalPago()
{
    if (MFD)
        return registradorValor(48);
    if (SaldoPagar == -987654)
        return 0;
    return ArredondaMeio(GetSubTotal() - SaldoPagar, 2);
}

QString TVUVuECFDaruma::GetNumReducoesZRestantes() { return MFD ? RetornaInfoECF(QStringLiteral("25")) : QString(); }

QString TVUVuECFDaruma::GetCNPJ()
{
    if (MFD)
        return RetornaInfoECF(QStringLiteral("90")).trimmed();
    if (FS2000() || NumVersao() <= 344)
        return {};
    const QString r = enviar(ESC + b(0xFB) + QStringLiteral("00"));
    return r.startsWith(u':') ? pos(r, 7, 24).trimmed() : QString();
}

QString TVUVuECFDaruma::GetIE()
{
    if (MFD)
        return RetornaInfoECF(QStringLiteral("91")).trimmed();
    if (FS2000() || NumVersao() <= 344)
        return {};
    const QString r = enviar(ESC + b(0xFB) + QStringLiteral("00"));
    return r.startsWith(u':') ? pos(r, 30, 44).trimmed() : QString();
}

QString TVUVuECFDaruma::GetIM()
{
    if (MFD)
        return pos(RetornaInfoECF(QStringLiteral("92")), 6, 25);
    if (FS2000() || NumVersao() <= 344)
        return {};
    const QString r = enviar(ESC + b(0xFB) + QStringLiteral("00"));
    return r.startsWith(u':') ? pos(r, 56, 70).trimmed() : QString();
}

QString TVUVuECFDaruma::GetCliche()
{
    if (MFD)
        return RetornaInfoECF(QStringLiteral("132")).trimmed();
    if (FS2000() || NumVersao() <= 344)
        return {};
    const QString r = enviar(ESC + b(0xE8));
    return r.startsWith(u':') ? pos(r, 2, 145) : QString();
}

QString TVUVuECFDaruma::GetUsuarioAtual()
{
    if (!CacheUsuarioAtual.isEmpty())
        return CacheUsuarioAtual;
    if (MFD)
        CacheUsuarioAtual = RetornaInfoECF(QStringLiteral("94")).trimmed();
    else if (!FS2000() && NumVersao() > 344)
        for (int i = 1; i <= 50; ++i) {
            const QString r = enviar(ESC + b(0xFB) + num(i, 2));
            if (r.startsWith(u':') && pos(r, 2, 3) == QLatin1String("??")) {
                CacheUsuarioAtual = num(i - 1, 2);
                break;
            }
        }
    return CacheUsuarioAtual;
}

QDateTime TVUVuECFDaruma::GetDataHoraSB()
{
    if (MFD)
        return dataHora14(RetornaInfoECF(QStringLiteral("85")));
    return dataHora12(antesDoUltimo(enviar(ESC + b(0xDD))));
}

QString TVUVuECFDaruma::GetPAF() { return MFD ? RetornaInfoECF(QStringLiteral("131")) : QString(); }

QDateTime TVUVuECFDaruma::GetDataMovimento()
{
    if (MFD) {
        const QString t = RetornaInfoECF(QStringLiteral("70"));
        if (t == QLatin1String("01012000"))
            return {};
        const QDate d(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    if (FS2000() || NumVersao() <= 344)
        return {};
    const QString r = enviar(ESC + b(0xFA));
    if (!r.startsWith(u':'))
        return {};
    const QDate d(2000 + pos(r, 6, 7).toInt(), pos(r, 4, 5).toInt(), pos(r, 2, 3).toInt());
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QDateTime TVUVuECFDaruma::GetDataHoraUltimaReducaoZ()
{
    return MFD ? dataHora14(RetornaInfoECF(QStringLiteral("154"))) : QDateTime();
}

double TVUVuECFDaruma::GetGrandeTotal()
{
    if (MFD)
        return registradorValor(1);
    if (FS2000())
        return valor(pos(respostaEB(), 41, 58));
    return valor(pos(respostaEF(), 43, 60));
}

double TVUVuECFDaruma::GetVendaBruta()
{
    const double gt = GetGrandeTotal();
    if (MFD)
        return ArredondaMeio(gt - registradorValor(2), 2);
    if (FS2000()) {
        const QString r = enviar(ESC + b(0xEC));
        return ArredondaMeio(gt - (r.startsWith(u':') ? valor(pos(r, 7, 24)) : 0), 2);
    }
    return ArredondaMeio(gt - valor(pos(respostaF0(), 4, 21)), 2);
}

QString TVUVuECFDaruma::GetNumCRO()
{
    if (CacheNumCRO.isEmpty()) {
        if (MFD)
            CacheNumCRO = RetornaInfoECF(QStringLiteral("23"));
        else if (FS2000())
            CacheNumCRO = pos(respostaED(), 49, 54);
        else
            CacheNumCRO = pos(LeRegistradoresF4(), 38, 41);
    }
    return CacheNumCRO;
}

QString TVUVuECFDaruma::GetNumCCF()
{
    if (MFD)
        return !CCFAtual.isEmpty() ? CCFAtual : RetornaInfoECF(QStringLiteral("30"));
    return GetNumCupom();
}

QString TVUVuECFDaruma::GetNumGNF()
{
    if (MFD)
        return RetornaInfoECF(QStringLiteral("28"));
    return FS2000() ? pos(respostaED(), 19, 24) : pos(LeRegistradoresF4(), 16, 21);
}

QString TVUVuECFDaruma::GetNumGRG() { return MFD ? RetornaInfoECF(QStringLiteral("33")) : QStringLiteral("0"); }
QString TVUVuECFDaruma::GetNumCDC() { return MFD ? RetornaInfoECF(QStringLiteral("45")) : QStringLiteral("0"); }
QString TVUVuECFDaruma::GetNumCFC() { return MFD ? RetornaInfoECF(QStringLiteral("39")) : QStringLiteral("0"); }

QString TVUVuECFDaruma::GetNumCRZ()
{
    if (MFD)
        return RetornaInfoECF(QStringLiteral("24"));
    return FS2000() ? pos(respostaED(), 55, 60) : pos(LeRegistradoresF4(), 42, 45);
}

QString TVUVuECFDaruma::GetNumCOOInicial()
{
    if (MFD)
        return num(registradorInt(27) + 1, 6);
    return FS2000() ? pos(respostaED(), 7, 12) : pos(LeRegistradoresF4(), 4, 9);
}

int TVUVuECFDaruma::GetNumUltimoItem()
{
    if (MFD)
        return UltimoItem > 0 ? UltimoItem : registradorInt(58);
    return FS2000() ? inteiro(pos(respostaEB(), 14, 16)) : 0;
}

double TVUVuECFDaruma::GetTotalTroco()
{
    return MFD ? registradorValor(7) : valor(pos(LeRegistradoresF4(), 274, 287));
}

double TVUVuECFDaruma::GetTotalDescontos() { return MFD ? registradorValor(11) : valor(pos(respostaF0(), 22, 35)); }
double TVUVuECFDaruma::GetTotalAcrescimos() { return MFD ? registradorValor(12) : valor(pos(respostaF0(), 316, 329)); }
double TVUVuECFDaruma::GetTotalCancelamentos() { return MFD ? registradorValor(13) : valor(pos(respostaF0(), 36, 49)); }

double TVUVuECFDaruma::GetTotalIsencao()
{
    if (!MFD)
        return valor(pos(respostaF0(), 50, 63));
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("I"));
}

double TVUVuECFDaruma::GetTotalNaoTributado()
{
    if (!MFD)
        return valor(pos(respostaF0(), 64, 77));
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("N"));
}

double TVUVuECFDaruma::GetTotalSubstituicaoTributaria()
{
    if (!MFD)
        return valor(pos(respostaF0(), 78, 91));
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("F"));
}

double TVUVuECFDaruma::GetTotalDescontosISSQN() { return MFD ? registradorValor(14) : 0; }
double TVUVuECFDaruma::GetTotalAcrescimosISSQN() { return MFD ? registradorValor(15) : 0; }
double TVUVuECFDaruma::GetTotalCancelamentosISSQN() { return MFD ? registradorValor(16) : 0; }

double TVUVuECFDaruma::GetTotalIsencaoISSQN()
{
    if (!MFD)
        return 0;
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("IS"));
}

double TVUVuECFDaruma::GetTotalNaoTributadoISSQN()
{
    if (!MFD)
        return 0;
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("NS"));
}

double TVUVuECFDaruma::GetTotalSubstituicaoTributariaISSQN()
{
    if (!MFD)
        return 0;
    LerTotaisTotalizadoresNaoTributados();
    return SomaTotalizadorNaoTributadoIndice(QStringLiteral("FS"));
}

double TVUVuECFDaruma::GetTotalDescontosOPNF() { return MFD ? registradorValor(17) : 0; }
double TVUVuECFDaruma::GetTotalAcrescimosOPNF() { return MFD ? registradorValor(18) : 0; }
double TVUVuECFDaruma::GetTotalCancelamentosOPNF() { return MFD ? registradorValor(19) : 0; }

double TVUVuECFDaruma::GetTotalNaoFiscal()
{
    LerTotaisComprovanteNaoFiscal();
    double soma = 0;
    if (ComprovantesNaoFiscais())
        for (auto* c : *ComprovantesNaoFiscais())
            if (!c->PermiteVinculado)
                soma += ArredondaMeio(c->Total, 2);
    if (CNFVinculados)
        for (auto* c : *CNFVinculados)
            if (c->PermiteVinculado)
                soma += ArredondaMeio(c->Total, 2);
    return ArredondaMeio(soma, 2);
}

// ---- tax rates -------------------------------------------------------------------------------------------------

void TVUVuECFDaruma::CarregaAliquotas()
{
    if (MFD) {
        const QString t = RetornaInfoECF(QStringLiteral("125"));
        TVUVuECFClass::CarregaAliquotas();
        auto entrada = [&](int i) { return t.mid((i - 1) * 5, 5); };
        auto taxa = [&](int i) {
            bool ok = false;
            const int v = entrada(i).mid(1, 4).toInt(&ok);
            return ok ? v / 100.0 : 0.0;
        };
        int ultima = 16;
        for (int i = 16; i >= 1; --i)
            if (entradaValida(entrada(i)) && taxa(i) > 0) {
                ultima = i;
                break;
            }
        for (int i = 1; i <= ultima; ++i) {
            if (!entradaValida(entrada(i)))
                continue;
            auto* a = new TVUVuECFAliquota;
            a->Indice = num(i, 2);
            a->Aliquota = taxa(i);
            a->SetTipo(entrada(i).startsWith(u'0') ? u'T' : u'S');
            ListaAliquotas()->Add(a);
        }
        return;
    }
    QString r = enviar(ESC + b(0xE7));
    TVUVuECFClass::CarregaAliquotas();
    r = r.mid(2);
    r.chop(FS2000() ? 3 : 1);
    for (int i = 0; i + 5 <= r.size(); i += 5) {
        const QString e = r.mid(i, 5);
        bool ok = false;
        const int v = e.mid(FS2000() ? 0 : 1, 4).toInt(&ok);
        if (!ok)
            continue;
        auto* a = new TVUVuECFAliquota;
        a->Indice = u'T' + e.left(1).toUpper();
        a->Aliquota = v / 100.0;
        const QChar c = em(e, 0);
        if (!(c.isUpper() && c.isLetter()))
            a->SetTipo(u'S');
        ListaAliquotas()->Add(a);
    }
}

void TVUVuECFDaruma::LerTotaisAliquota()
{
    RecarregarTabela(TTabelaECF::Aliquotas);
    if (MFD) {
        const QString t = RetornaInfoECF(QStringLiteral("3"));
        int i = 0;
        for (auto* a : *ListaAliquotas())
            a->Total = valor(t.mid(13 * i++, 13));
    } else if (!FS2000() && NumVersao() > 344) {
        const QString t = respostaF0().mid(91);
        int i = 0;
        for (auto* a : *ListaAliquotas())
            a->Total = valor(t.mid(14 * i++, 14));
    }
}

void TVUVuECFDaruma::ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao)
{
    if (FS2000())
        throw EVUVuECFErro(QStringLiteral("ProgramaAliquota ainda não implemenado na FS2000"));
    if (MFD) {
        RecarregarTabela(TTabelaECF::Aliquotas);
        if (AchaICMSAliquotaPorValor(Aliquota, Tipo))
            throw EVUVuECFErro(QStringLiteral("Aliquota (") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Aliquota, 'f', 2) +
                               QStringLiteral(") já existe."));
        bool ok = false;
        const int p = Posicao.toInt(&ok);
        if (!ok || p < 1 || p > 16) {
            bool livre = false;
            for (int i = 1; i <= 16 && !livre; ++i)
                livre = AchaICMSIndice(num(i, 2)) == nullptr;
            if (!livre)
                throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Aliquotas !"));
        }
    }
    enviar(ESC + b(0xDC) + (Tipo.toUpper() == u'S' ? QStringLiteral("S") : QString()) + num(centavos(Aliquota), 4));
    RecarregarTabela(TTabelaECF::Aliquotas);
}

TVUVuECFAliquota* TVUVuECFDaruma::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    if (AliquotaICMS.startsWith(u'T') || AliquotaICMS.startsWith(u't')) {
        if (em(AliquotaICMS, 1).isLetter())
            AliquotaICMS = u'T' + AliquotaICMS.left(2);
        else
            AliquotaICMS = u'T' + AliquotaICMS.mid(1, 2).rightJustified(2, u'0');
    }
    TVUVuECFAliquota* a = TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
    if (MFD) {
        static const QStringList nomes = {QStringLiteral("F1"),  QStringLiteral("F2"),  QStringLiteral("I1"),
                                          QStringLiteral("I2"),  QStringLiteral("N1"),  QStringLiteral("N2"),
                                          QStringLiteral("FS1"), QStringLiteral("FS2"), QStringLiteral("IS1"),
                                          QStringLiteral("IS2"), QStringLiteral("NS1"), QStringLiteral("NS2")};
        const int i = int(nomes.indexOf(AliquotaICMS.toUpper()));
        if (i >= 0)
            AliquotaICMS = QString::number(17 + i);
    } else if (!AliquotaICMS.isEmpty() && QStringLiteral("FIN").contains(AliquotaICMS[0].toUpper())) {
        AliquotaICMS = AliquotaICMS.left(1) + u' ';
    }
    return a;
}

void TVUVuECFDaruma::CarregaTotalizadoresNaoTributados()
{
    if (!MFD) {
        TVUVuECFClass::CarregaTotalizadoresNaoTributados();
        return;
    }
    ListaTotalizadores() = std::make_unique<TVUVuECFTotalizadoresNaoTributados>();
    for (const char* n : {"F1", "F2", "I1", "I2", "N1", "N2", "FS1", "FS2", "IS1", "IS2", "NS1", "NS2"}) {
        auto* t = ListaTotalizadores()->New();
        t->Indice = QLatin1String(n);
        t->SetTipo(t->Indice.size() == 3 ? u'S' : u'T');
    }
}

void TVUVuECFDaruma::LerTotaisTotalizadoresNaoTributados()
{
    if (!MFD) {
        TVUVuECFClass::LerTotaisTotalizadoresNaoTributados();
        return;
    }
    if (!ListaTotalizadores())
        RecarregarTabela(TTabelaECF::TotalizadoresNaoTributados);
    const QString t = RetornaInfoECF(QStringLiteral("3"));
    int i = 0;
    for (auto* n : *ListaTotalizadores())
        n->Total = valor(t.mid(13 * i++ + 208, 13));
}

// ---- payment forms and non-fiscal receipts ---------------------------------------------------------------------

void TVUVuECFDaruma::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    CNFVinculados = std::make_unique<TVUVuECFComprovantesNaoFiscais>();
    try {
        if (MFD) {
            const QString fp = RetornaInfoECF(QStringLiteral("126"));
            const QString cnf = RetornaInfoECF(QStringLiteral("127"));
            for (int i = 1; i <= 20; ++i) {
                const QString f = fp.mid((i - 1) * 15, 15);
                if (entradaValida(f)) {
                    auto* p = new TVUVuECFFormaPagamento;
                    p->Indice = num(i, 2);
                    p->Descricao = f.trimmed();
                    p->PermiteVinculado = i != 1;
                    ListaFormasPagamento()->Add(p);
                }
                const QString c = cnf.mid((i - 1) * 15, 15);
                if (entradaValida(c)) {
                    auto* n = new TVUVuECFComprovanteNaoFiscal;
                    n->Indice = num(i, 2);
                    n->Descricao = c.trimmed();
                    n->PermiteVinculado = false;
                    ListaComprovantesNaoFiscais()->Add(n);
                }
            }
        } else if (FS2000()) {
            const QString r = enviar(ESC + b(0xEA));
            const QString cnf = r.mid(32, 352), fp = r.mid(720, 704);
            for (int i = 1; i <= 32; ++i) {
                const QString e = fp.mid((i - 1) * 22, 22);
                const QString d = e.mid(1, 17).trimmed();
                if (!d.isEmpty() && em(e, 1) != FF) {
                    auto* p = new TVUVuECFFormaPagamento;
                    p->Indice = num(i <= 16 ? i : i + 34, 2);
                    p->Descricao = d;
                    p->PermiteVinculado = e.startsWith(u'V');
                    ListaFormasPagamento()->Add(p);
                }
            }
            for (int i = 1; i <= 16; ++i) {
                const QString e = cnf.mid((i - 1) * 22, 22);
                if (entradaValida(e)) {
                    auto* n = new TVUVuECFComprovanteNaoFiscal;
                    n->Indice = QChar(u'A' + i - 1);
                    n->Descricao = e.trimmed();
                    ListaComprovantesNaoFiscais()->Add(n);
                }
            }
        } else {
            const QString r = enviar(ESC + b(0xEE));
            const QString cnf = r.mid(21, 352), vinc = r.mid(373, 336), fp = r.mid(709, 288);
            for (int i = 1; i <= 16; ++i) {
                const QChar letra(u'A' + i - 1);
                const QString e = fp.mid((i - 1) * 18, 18);
                const QString d = e.mid(1, 17).trimmed();
                if (!d.isEmpty() && em(e, 1) != FF &&
                    d.toUpper() != QStringLiteral("PAGAMENTO TIPO ") + letra) {
                    auto* p = new TVUVuECFFormaPagamento;
                    p->Indice = letra;
                    p->Descricao = d;
                    p->PermiteVinculado = e.startsWith(u'V');
                    ListaFormasPagamento()->Add(p);
                }
                const QString c = cnf.mid((i - 1) * 22, 22);
                const QString dc = c.mid(1, 21).trimmed();
                if (!dc.isEmpty() && em(c, 1) != FF) {
                    auto* n = new TVUVuECFComprovanteNaoFiscal;
                    n->Indice = letra;
                    n->Descricao = dc;
                    n->PermiteVinculado = false;
                    ListaComprovantesNaoFiscais()->Add(n);
                }
                const QString v = vinc.mid((i - 1) * 21, 21);
                if (entradaValida(v)) {
                    auto* n = new TVUVuECFComprovanteNaoFiscal;
                    n->Indice = letra;
                    n->Descricao = v.trimmed();
                    n->PermiteVinculado = true;
                    CNFVinculados->Add(n);
                }
            }
        }
    } catch (...) {
        ListaFormasPagamento().reset();
        ListaComprovantesNaoFiscais().reset();
        CNFVinculados.reset();
        throw;
    }
}

void TVUVuECFDaruma::CarregaComprovantesNaoFiscais() { RecarregarTabela(TTabelaECF::FormasPagamento); }

void TVUVuECFDaruma::LerTotaisFormaPagamento()
{
    if (!ListaFormasPagamento() || !ListaComprovantesNaoFiscais())
        RecarregarTabela(TTabelaECF::FormasPagamento);
    CacheRegistradoresF4.clear();
    if (MFD) {
        int i = 1;
        for (auto* p : *ListaFormasPagamento())
            p->Total = valor(enviar(FS + QStringLiteral("R") + b(0xC9) + QStringLiteral("009") + num(i++, 2)).mid(5, 13));
        i = 1;
        for (auto* c : *ListaComprovantesNaoFiscais()) {
            c->Total = valor(enviar(FS + QStringLiteral("R") + b(0xC9) + QStringLiteral("010") + num(i, 2)).mid(5, 13));
            c->Contador = inteiro(enviar(FS + QStringLiteral("R") + b(0xC9) + QStringLiteral("011") + num(i, 2)).mid(5, 4));
            ++i;
        }
    } else if (FS2000()) {
        const QString r = respostaED().mid(162);
        int i = 0;
        for (auto* p : *ListaFormasPagamento())
            p->Total = valor(r.mid(14 * i++, 14));
    } else if (NumVersao() > 344) {
        const QString f4 = LeRegistradoresF4();
        const QString fp = pos(f4, 50, 273);
        int i = 0;
        for (auto* p : *ListaFormasPagamento())
            p->Total = valor(fp.mid(14 * i++, 14));
        const QString cnf = pos(f4, 288, 511), vinc = pos(f4, 618, 841);
        int k = 0;
        for (auto* c : *ListaComprovantesNaoFiscais())
            if (!c->PermiteVinculado) {
                c->Total = valor(cnf.mid(18 * k, 14));
                c->Contador = inteiro(cnf.mid(18 * k + 14, 4));
                ++k;
            }
        k = 0;
        for (auto* c : *CNFVinculados)
            if (c->PermiteVinculado) {
                c->Total = valor(vinc.mid(18 * k, 14));
                c->Contador = inteiro(vinc.mid(18 * k + 14, 4));
                ++k;
            }
    }
}

void TVUVuECFDaruma::LerTotaisComprovanteNaoFiscal() { LerTotaisFormaPagamento(); }

TVUVuECFComprovanteNaoFiscal* TVUVuECFDaruma::AchaCNFVinculadoDescricao(const QString& Descricao)
{
    if (!CNFVinculados)
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    for (auto* c : *CNFVinculados)
        if (c->Descricao.trimmed().toUpper() == Descricao.trimmed().toUpper())
            return c;
    return nullptr;
}

TVUVuECFComprovanteNaoFiscal* TVUVuECFDaruma::AchaCNFVinculadoIndice(const QString& Indice)
{
    if (!CNFVinculados)
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    for (auto* c : *CNFVinculados)
        if (c->Indice == Indice)
            return c;
    return nullptr;
}

void TVUVuECFDaruma::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao)
{
    RecarregarTabela(TTabelaECF::FormasPagamento);
    if (AchaFPGDescricao(Descricao.trimmed(), true, true, false))
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento já cadastrada"));
    if (FS2000())
        throw EVUVuECFErro(QStringLiteral("ProgramaFormaPagamento ainda não implemenado na FS2000"));
    bool ok = false;
    int p = Posicao.toInt(&ok);
    if (MFD) {
        const QString d = preenche(Descricao, 15);
        if (!ok || p < 2 || p > 15) {
            p = 0;
            for (int i = 2; i <= 20 && p == 0; ++i)
                if (!AchaFPGIndice(num(i, 2)))
                    p = i;
            if (p == 0)
                throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Formas de Pagamento"));
        }
        enviar(FS + QStringLiteral("C") + b(0xCB) + num(p, 2) + d);
        RecarregarTabela(TTabelaECF::FormasPagamento);
        return;
    }
    const QString d = preenche(Descricao, 17);
    if (!ok || p < 0 || p > 15) {
        p = -1;
        for (int n = 0; n <= 15 && p < 0; ++n)
            if (!AchaFPGIndice(QString(QChar(u'A' + n))))
                p = n;
        if (p < 0)
            throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Formas de Pagamento"));
    }
    const QChar letra(u'A' + p);
    enviar(ESC + b(0xDA) + QStringLiteral("PG") + (PermiteVinculado ? u'V' : u'X') + letra + d);
    auto* f = new TVUVuECFFormaPagamento;
    f->Indice = letra;
    f->Descricao = d;
    f->PermiteVinculado = PermiteVinculado;
    ListaFormasPagamento()->Add(f);
    if (PermiteVinculado && !AchaCNFVinculadoDescricao(Descricao)) {
        QString v = Descricao;
        ProgramaComprovanteNaoFiscal(v, QStringLiteral("V"), {});
    }
}

void TVUVuECFDaruma::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString& Posicao)
{
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    Descricao = Descricao.trimmed();
    if (FS2000())
        throw EVUVuECFErro(QStringLiteral("ProgramaComprovanteNaoFiscal ainda não implemenado na FS2000"));
    const QString existe = QStringLiteral("Comprovante não fiscal (") + Descricao + QStringLiteral(") já existe.");
    if (MFD) {
        if (AchaCNFDescricao(Descricao, true, true))
            throw EVUVuECFErro(existe);
        bool ok = false;
        int p = Posicao.toInt(&ok);
        if (!ok || p < 3 || p > 20) {
            p = 0;
            for (int i = 3; i <= 20 && p == 0; ++i)
                if (!AchaCNFIndice(num(i, 2)))
                    p = i;
            if (p == 0)
                throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas CNFs"));
        }
        enviar(FS + QStringLiteral("C") + b(0xCC) + num(p, 2) + preenche(Descricao, 15));
    } else {
        const QString t = Tipo.trimmed().isEmpty() ? QStringLiteral("V") : Tipo.trimmed().toUpper();
        if (t != QLatin1String("V") && t != QLatin1String("+") && t != QLatin1String("-"))
            throw EVUVuECFErro(QStringLiteral("Os Tipos válidos para Daruma são:\r\nV  Comprovante Vinculado\r\n"
                                              "+  Entrada de Recursos\r\n-  Saida de Recursos"));
        if (t == QLatin1String("V") ? AchaCNFVinculadoDescricao(Descricao) != nullptr
                                    : AchaCNFDescricao(Descricao, true, true) != nullptr)
            throw EVUVuECFErro(existe);
        enviar(ESC + b(0xE2) + t + preenche(Descricao, 21));
    }
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
}

// ---- management reports ----------------------------------------------------------------------------------------

void TVUVuECFDaruma::CarregaRelatoriosGerenciais()
{
    TVUVuECFClass::CarregaRelatoriosGerenciais();
    try {
        if (FS2000())
            throw EVUVuECFErro(QStringLiteral("ProgramaRelatorioGerencial ainda não implemenado na FS2000"));
        if (!MFD)
            throw EVUVuECFErro(QStringLiteral("ECF FS345 não suporta RelatorioGerencial"));
        const QString nomes = RetornaInfoECF(QStringLiteral("128"));
        const QString contadores = RetornaInfoECF(QStringLiteral("44"));
        for (int i = 1; i <= 20; ++i) {
            const QString n = nomes.mid((i - 1) * 15, 15);
            if (!entradaValida(n))
                continue;
            auto* r = new TVUVuECFRelatorioGerencial;
            r->Indice = num(i, 2);
            r->Descricao = n.trimmed();
            r->Contador = inteiro(contadores.mid((i - 1) * 4, 4));
            ListaRelatoriosGerenciais()->Add(r);
        }
    } catch (...) {
        ListaRelatoriosGerenciais().reset();
        throw;
    }
}

void TVUVuECFDaruma::LerTotaisRelatoriosGerenciais() { RecarregarTabela(TTabelaECF::RelatoriosGerenciais); }

void TVUVuECFDaruma::ProgramaRelatorioGerencial(QString& Descricao, const QString& Posicao)
{
    RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
    Descricao = Descricao.trimmed();
    if (AchaRGDescricao(Descricao, true, true))
        throw EVUVuECFErro(QStringLiteral("Relatório Gerencial (") + Descricao + QStringLiteral(") já existe."));
    bool ok = false;
    int p = Posicao.toInt(&ok);
    if (!ok || p < 2 || p > 20) {
        p = 0;
        for (int i = 2; i <= 20 && p == 0; ++i)
            if (!AchaRGIndice(num(i, 2)))
                p = i;
        if (p == 0)
            throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novos RGs"));
    }
    enviar(FS + QStringLiteral("C") + b(0xCD) + num(p, 2) + preenche(Descricao, 15));
    RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
}

// ---- the last daily closing ------------------------------------------------------------------------------------

QString TVUVuECFDaruma::GetDadosUltimaReducaoZ()
{
    if (!MFD)
        return {};
    IniciaDadosRZ();
    if (!ListaAliquotas())
        RecarregarTabela(TTabelaECF::Aliquotas);
    if (!ListaComprovantesNaoFiscais())
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    if (!ListaRelatoriosGerenciais())
        RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
    TVUVuECFDadosRZ& rz = DadosReducaoZClass();
    rz.DataHoraEmissao = Dono().DataHoraUltimaReducaoZ();
    const QString t = RetornaInfoECF(QStringLiteral("140"));
    const QDate mov(2000 + pos(t, 7, 8).toInt(), pos(t, 3, 4).toInt(), pos(t, 1, 2).toInt());
    rz.SetDataDoMovimento(mov.isValid() ? QDateTime(mov, QTime(0, 0)) : QDateTime());
    auto v = [&](int De, int Ate) { return valor(pos(t, De, Ate)); };
    auto n = [&](int De, int Ate) { return inteiro(pos(t, De, Ate)); };
    rz.GrandeTotal = v(9, 26);
    rz.VendaBruta = ArredondaMeio(rz.GrandeTotal - v(27, 44), 2);
    rz.TotalDescontos = v(45, 58);
    rz.TotalDescontosISSQN = v(59, 72);
    rz.TotalCancelamentos = v(73, 86);
    rz.TotalCancelamentosISSQN = v(87, 100);
    rz.TotalAcrescimos = v(101, 114);
    rz.TotalAcrescimosISSQN = v(115, 128);
    int k = 0;
    for (auto* a : *ListaAliquotas()) {
        if (k >= 16)
            break;
        a->Total = v(129 + 14 * k, 142 + 14 * k);
        auto* c = new TVUVuECFAliquota;
        c->Assign(*a);
        rz.AdicionaAliquota(c);
        ++k;
    }
    auto par = [&](int De) { return ArredondaMeio(v(De, De + 13) + v(De + 14, De + 27), 2); };
    rz.TotalSubstituicaoTributaria = par(353);
    rz.TotalIsencao = par(381);
    rz.TotalNaoTributado = par(409);
    rz.TotalSubstituicaoTributariaISSQN = par(437);
    rz.TotalIsencaoISSQN = par(465);
    rz.TotalNaoTributadoISSQN = par(493);
    rz.TotalDescontosOPNF = v(801, 814);
    rz.TotalCancelamentosOPNF = v(815, 828);
    rz.TotalAcrescimosOPNF = v(829, 842);
    rz.CRO = n(923, 926);
    rz.CRZ = n(927, 930);
    rz.COO = n(935, 940);
    rz.GNF = n(941, 946);
    rz.CCF = n(947, 952);
    rz.GRG = n(959, 964);
    rz.CFD = n(965, 970);
    rz.CFC = n(985, 988);
    rz.NCN = n(997, 1000);
    rz.CDC = n(1001, 1004);
    k = 0;
    for (auto* c : *ListaComprovantesNaoFiscais()) {
        if (k >= 20)
            break;
        auto* x = new TVUVuECFComprovanteNaoFiscal;
        x->Assign(*c);
        x->Total = v(521 + 14 * k, 534 + 14 * k);
        x->Contador = n(1005 + 4 * k, 1008 + 4 * k);
        rz.TotalizadoresNaoFiscais.Add(x);
        ++k;
    }
    k = 0;
    if (ListaRelatoriosGerenciais())
        for (auto* r : *ListaRelatoriosGerenciais()) {
            if (k >= 20)
                break;
            auto* x = new TVUVuECFRelatorioGerencial;
            x->Assign(*r);
            x->Contador = n(1085 + 4 * k, 1088 + 4 * k);
            rz.RelatoriosGerenciais.Add(x);
            ++k;
        }
    rz.CalculaValoresVirtuais();
    return rz.MontaDadosReducaoZ();
}

} // namespace tavoren
