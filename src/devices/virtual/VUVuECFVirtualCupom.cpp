// The virtual printer's coupon: its entries with their text forms, the entry operations that keep subtotals, rate
// totals and the amount paid in step, and its part of the state file.

#include "VUVuECFVirtual.h"

#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/Arredondamento.h"
#include "framework/data/FormatoNumero.h"
#include "platform/IniFile.h"

#include <cmath>

namespace tavoren {

namespace {

const QString kFim = QStringLiteral("*FIM*");

QStringList campos(const QString& texto) { return CamposTextoECF(texto); }

double numero(const QString& t) { return StrToFloatDef(t.trimmed(), 0); }
int inteiro(const QString& t) { return t.trimmed().toInt(); }
QString texto(double v) { return FloatToStr(v); }
QString chave(int i, int digitos) { return QString::number(i).rightJustified(digitos, u'0'); }

} // namespace

QString NumeroItemCupom(int NumItem)
{
    return QString::number(NumItem).rightJustified(3, u'0');
}

// ---- entries ---------------------------------------------------------------------------------------------------

double TVUVuECFVirtualClassItemCupom::TotalBruto() const
{
    return m_cupom->Driver().ArredondaValor(Qtd * ValorUnit);
}

double TVUVuECFVirtualClassItemCupom::TotalLiquido() const
{
    const double bruto = TotalBruto();
    return DescAcres == 0 ? bruto : m_cupom->Driver().ArredondaValor(bruto + DescAcres);
}

QString TVUVuECFVirtualClassItemCupom::AsString() const
{
    return QString::number(Sequencia) + u'|' + Codigo + u'|' + Descricao + u'|' + texto(Qtd) + u'|' + texto(ValorUnit)
           + u'|' + texto(DescAcres) + u'|' + Unidade + u'|' + QString::number(CodDepartamento) + u'|'
           + QString::number(AliqPos) + u'|';
}

void TVUVuECFVirtualClassItemCupom::SetAsString(const QString& Texto)
{
    const QStringList f = campos(Texto);
    if (f.size() < 9)
        return;
    Sequencia = inteiro(f[0]);
    Codigo = f[1];
    Descricao = f[2];
    Qtd = numero(f[3]);
    ValorUnit = numero(f[4]);
    DescAcres = numero(f[5]);
    Unidade = f[6];
    CodDepartamento = inteiro(f[7]);
    AliqPos = inteiro(f[8]);
}

QString TVUVuECFVirtualClassPagamentoCupom::AsString() const
{
    return QString::number(PosFPG) + u'|' + texto(Valor) + u'|' + Observacao + u'|';
}

void TVUVuECFVirtualClassPagamentoCupom::SetAsString(const QString& Texto)
{
    const QStringList f = campos(Texto);
    if (f.size() < 3)
        return;
    PosFPG = inteiro(f[0]);
    Valor = numero(f[1]);
    Observacao = f[2];
}

QString TVUVuECFVirtualClassCNFCupom::AsString() const
{
    return QString::number(Sequencia) + u'|' + QString::number(PosCNF) + u'|' + texto(Valor) + u'|' + Observacao + u'|';
}

void TVUVuECFVirtualClassCNFCupom::SetAsString(const QString& Texto)
{
    const QStringList f = campos(Texto);
    if (f.size() < 4)
        return;
    Sequencia = inteiro(f[0]);
    PosCNF = inteiro(f[1]);
    Valor = numero(f[2]);
    Observacao = f[3];
}

QString TVUVuECFVirtualClassAliquotaCupom::AsString() const
{
    return QString::number(AliqPos) + u'|' + texto(Aliquota) + u'|' + texto(Total) + u'|' + texto(DescAcres) + u'|'
           + (Tipo.isNull() ? QString() : QString(Tipo)) + u'|';
}

void TVUVuECFVirtualClassAliquotaCupom::SetAsString(const QString& Texto)
{
    const QStringList f = campos(Texto);
    if (f.size() < 4)
        return;
    AliqPos = inteiro(f[0]);
    Aliquota = numero(f[1]);
    Total = numero(f[2]);
    DescAcres = numero(f[3]);
    Tipo = f.size() > 4 && (f[4].startsWith(u'T') || f[4].startsWith(u'S')) ? f[4][0] : QChar(u'T');
}

TVUVuECFVirtualClassAliquotaCupom* TVUVuECFVirtualClassAliquotasCupom::AchaAliqPos(int AliqPos) const
{
    const int i = IndiceAliqPos(AliqPos);
    return i < 0 ? nullptr : (*this)[i];
}

int TVUVuECFVirtualClassAliquotasCupom::IndiceAliqPos(int AliqPos) const
{
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i]->AliqPos == AliqPos)
            return i;
    return -1;
}

// ---- the coupon ------------------------------------------------------------------------------------------------

TVUVuECFVirtualClassCupom::TVUVuECFVirtualClassCupom(TVUVuECFVirtualClass* Driver) : m_driver(Driver)
{
    Limpar();
}

qint64 TVUVuECFVirtualClassCupom::Fixo(double Valor)
{
    return qint64(std::llround(ArredondarValor(Valor * 10000.0, 0)));
}

void TVUVuECFVirtualClassCupom::Limpar()
{
    m_aliquotas.Clear();
    m_itens.Clear();
    m_pagamentos.Clear();
    m_cnfs.Clear();
    m_totalPago = m_subtotal = m_subtotalISSQN = m_descAcres = m_descAcresISSQN = 0;
    ChaveCupom.clear();
}

qint64& TVUVuECFVirtualClassCupom::SubtotalDoTipo(const TVUVuECFVirtualClassAliquotaCupom* Entrada)
{
    return Entrada && Entrada->ISSQN() ? m_subtotalISSQN : m_subtotal;
}

TVUVuECFVirtualClassItemCupom& TVUVuECFVirtualClassCupom::ItemNaFaixa(int NumItem)
{
    if (NumItem < 1 || NumItem > m_itens.Count())
        throw EVUVuECFErro(QStringLiteral("Item (") + NumeroItemCupom(NumItem) + QStringLiteral(") fora da Faixa."));
    return *m_itens[NumItem - 1];
}

TVUVuECFVirtualClassItemCupom* TVUVuECFVirtualClassCupom::AdicionaItem(const QString& Codigo, const QString& Descricao,
                                                                       int Departamento, const QString& Unidade,
                                                                       const TVUVuECFAliquota& Aliquota, double Qtd,
                                                                       double ValorUnit)
{
    if (m_cnfs.Count() > 0)
        throw EVUVuECFErro(QStringLiteral("Cupom Não Fiscal já iniciado"));
    if (m_itens.Count() >= 999)
        throw EVUVuECFErro(QStringLiteral("Máximo de Itens já atingido (999)"));
    TVUVuECFVirtualClassItemCupom* item = m_itens.New(this);
    item->Codigo = Codigo;
    item->Descricao = Descricao;
    item->CodDepartamento = Departamento;
    item->Unidade = Unidade;
    item->AliqPos = int(Aliquota.Sequencia) - 1;
    item->Qtd = Qtd;
    item->ValorUnit = ValorUnit;
    const double liquido = item->TotalLiquido();
    (Aliquota.Tipo() == u'S' ? m_subtotalISSQN : m_subtotal) += Fixo(liquido);
    SomaAliquota(Aliquota, liquido);
    return item;
}

void TVUVuECFVirtualClassCupom::SomaAliquota(const TVUVuECFAliquota& Aliquota, double Valor)
{
    const int pos = int(Aliquota.Sequencia) - 1;
    TVUVuECFVirtualClassAliquotaCupom* e = m_aliquotas.AchaAliqPos(pos);
    if (!e) {
        e = m_aliquotas.New();
        e->AliqPos = pos;
        e->Aliquota = Aliquota.Aliquota;
        e->Tipo = Aliquota.Tipo();
    }
    e->Total += Valor;
}

void TVUVuECFVirtualClassCupom::SubtraiAliquota(int AliqPos, double Valor)
{
    const int i = m_aliquotas.IndiceAliqPos(AliqPos);
    if (i < 0)
        return;
    TVUVuECFVirtualClassAliquotaCupom* e = m_aliquotas[i];
    e->Total -= Valor;
    if (e->Total <= 0.00001)
        m_aliquotas.Delete(i);
}

void TVUVuECFVirtualClassCupom::AplicaDescAcresItem(int NumItem, double Valor)
{
    TVUVuECFVirtualClassItemCupom& item = ItemNaFaixa(NumItem);
    if (item.DescAcres != 0)
        throw EVUVuECFErro(QStringLiteral("Item (") + NumeroItemCupom(NumItem)
                           + QStringLiteral(") já recebeu Desconto ou Acrescimo."));
    item.DescAcres = m_driver->ArredondaValor(Valor);
    if (TVUVuECFVirtualClassAliquotaCupom* e = m_aliquotas.AchaAliqPos(item.AliqPos)) {
        SubtotalDoTipo(e) += Fixo(item.DescAcres);
        e->Total += item.DescAcres;
    }
}

void TVUVuECFVirtualClassCupom::CancelaDescAcresItem(int NumItem)
{
    TVUVuECFVirtualClassItemCupom& item = ItemNaFaixa(NumItem);
    if (item.DescAcres == 0)
        throw EVUVuECFErro(QStringLiteral("Item (") + NumeroItemCupom(NumItem)
                           + QStringLiteral(") não possui Desconto ou Acrescimo."));
    TVUVuECFVirtualClassAliquotaCupom* e = m_aliquotas.AchaAliqPos(item.AliqPos);
    SubtotalDoTipo(e) -= Fixo(item.DescAcres);
    if (e)
        e->Total -= item.DescAcres;
}

void TVUVuECFVirtualClassCupom::CancelaItem(int NumItem)
{
    TVUVuECFVirtualClassItemCupom& item = ItemNaFaixa(NumItem);
    const double liquido = item.TotalLiquido();
    SubtotalDoTipo(m_aliquotas.AchaAliqPos(item.AliqPos)) -= Fixo(liquido);
    SubtraiAliquota(item.AliqPos, liquido);
    item.Qtd = 0;
    item.DescAcres = 0;
}

void TVUVuECFVirtualClassCupom::AplicaDescAcresSubtotal(qint64 Valor)
{
    if (Valor == m_descAcres + m_descAcresISSQN)
        return;
    if (m_descAcres + m_descAcresISSQN != 0)
        throw EVUVuECFErro(QStringLiteral("Desconto/Acrescimo de SubTotal já foi informado"));
    const double v = Reais(Valor);
    if (v == 0 || m_aliquotas.Count() == 0)
        return;
    const double percentual = TruncaCasas(v / SubTotalGeral() * 100, 2);
    double soma = 0;
    for (TVUVuECFVirtualClassAliquotaCupom* e : m_aliquotas) {
        const double parte = TruncaCasas(percentual / 100 * e->Total, 2);
        e->DescAcres = parte;
        (e->ISSQN() ? m_descAcresISSQN : m_descAcres) += Fixo(parte);
        SubtotalDoTipo(e) += Fixo(parte);
        soma += parte;
    }
    // What truncating the shares left over goes to the largest rate: by total, then by rate, then the earliest.
    const double resto = ArredondarValor(v - soma, 2);
    if (resto == 0)
        return;
    TVUVuECFVirtualClassAliquotaCupom* maior = m_aliquotas[0];
    for (TVUVuECFVirtualClassAliquotaCupom* e : m_aliquotas)
        if (e->Total > maior->Total || (e->Total == maior->Total && e->Aliquota > maior->Aliquota))
            maior = e;
    maior->DescAcres = ArredondarValor(maior->DescAcres + resto, 2);
    (maior->ISSQN() ? m_descAcresISSQN : m_descAcres) += Fixo(resto);
    SubtotalDoTipo(maior) += Fixo(resto);
}

TVUVuECFVirtualClassPagamentoCupom* TVUVuECFVirtualClassCupom::AdicionaPagamento(const QString& Observacao, int PosFPG,
                                                                                 double Valor)
{
    if (m_pagamentos.Count() >= 999)
        throw EVUVuECFErro(QStringLiteral("Máximo de Pagamentos já atingido (999)"));
    const double v = m_driver->ArredondaValor(Valor);
    TVUVuECFVirtualClassPagamentoCupom* p = m_pagamentos.New();
    p->PosFPG = PosFPG;
    p->Valor = std::fabs(v);
    p->Observacao = Observacao;
    if (v > 0)
        m_totalPago += Fixo(v);
    return p;
}

TVUVuECFVirtualClassCNFCupom* TVUVuECFVirtualClassCupom::AdicionaCNF(const QString& Observacao, int PosCNF, double Valor)
{
    if (m_itens.Count() > 0)
        throw EVUVuECFErro(QStringLiteral("Cupom de venda já iniciado"));
    TVUVuECFVirtualClassCNFCupom* c = m_cnfs.New();
    c->Valor = m_driver->ArredondaValor(Valor);
    c->PosCNF = PosCNF;
    c->Observacao = Observacao;
    m_subtotal += Fixo(c->Valor);
    return c;
}

void TVUVuECFVirtualClassCupom::CancelaCNF(int NumItem)
{
    if (NumItem < 1 || NumItem > m_cnfs.Count())
        throw EVUVuECFErro(QStringLiteral("Item (") + NumeroItemCupom(NumItem) + QStringLiteral(") fora da Faixa."));
    TVUVuECFVirtualClassCNFCupom* c = m_cnfs[NumItem - 1];
    m_subtotal -= Fixo(c->Valor);
    c->Valor = 0;
}

// ---- the state file --------------------------------------------------------------------------------------------

void TVUVuECFVirtualClassCupom::LerINI(const IniFile& Ini)
{
    Limpar();
    ChaveCupom = Ini.readString(QStringLiteral("Variaveis"), QStringLiteral("ChaveCupom"));
    m_descAcres = Fixo(numero(Ini.readString(QStringLiteral("Cupom"), QStringLiteral("DescontoAcrescimo"))));
    m_descAcresISSQN = Fixo(numero(Ini.readString(QStringLiteral("Cupom"), QStringLiteral("DescontoAcrescimoISSQN"))));
    // Each list up to its first missing key; the stored subtotals and amount paid are computed again from them.
    auto ler = [&](const char* secao, int digitos, int limite, const std::function<void(const QString&)>& novo) {
        for (int i = 0; i < limite; ++i) {
            const QString v = Ini.readString(QLatin1String(secao), chave(i, digitos), kFim);
            if (v == kFim)
                break;
            novo(v);
        }
    };
    ler("Cupom_Aliquotas", 2, 100, [&](const QString& v) { m_aliquotas.New()->SetAsString(v); });
    ler("Cupom_Items", 3, 1000, [&](const QString& v) {
        TVUVuECFVirtualClassItemCupom* item = m_itens.New(this);
        item->SetAsString(v);
        if (item->Qtd > 0)
            if (TVUVuECFVirtualClassAliquotaCupom* e = m_aliquotas.AchaAliqPos(item->AliqPos))
                SubtotalDoTipo(e) += Fixo(item->TotalLiquido());
    });
    ler("Cupom_Pagamentos", 3, 1000, [&](const QString& v) {
        TVUVuECFVirtualClassPagamentoCupom* p = m_pagamentos.New();
        p->SetAsString(v);
        if (p->Observacao.toUpper() != QLatin1String("TROCO"))
            m_totalPago += Fixo(std::max(p->Valor, 0.0));
    });
    ler("Cupom_Comprovantes_Nao_Fiscais", 2, 100, [&](const QString& v) {
        TVUVuECFVirtualClassCNFCupom* c = m_cnfs.New();
        c->SetAsString(v);
        m_subtotal += Fixo(c->Valor);
    });
    m_subtotal += m_descAcres;
    m_subtotalISSQN += m_descAcresISSQN;
}

void TVUVuECFVirtualClassCupom::GravarINI(IniFile& Ini) const
{
    Ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("ChaveCupom"), ChaveCupom);
    const QString cupom = QStringLiteral("Cupom");
    Ini.writeString(cupom, QStringLiteral("DescontoAcrescimo"), texto(DescontoAcrescimo()));
    Ini.writeString(cupom, QStringLiteral("DescontoAcrescimoISSQN"), texto(DescontoAcrescimoISSQN()));
    Ini.writeString(cupom, QStringLiteral("Subtotal"), texto(Subtotal()));
    Ini.writeString(cupom, QStringLiteral("SubTotalISSQN"), texto(SubTotalISSQN()));
    Ini.writeString(cupom, QStringLiteral("TotalPago"), texto(TotalPago()));
    for (int i = 0; i < m_itens.Count(); ++i)
        Ini.writeString(QStringLiteral("Cupom_Items"), chave(i, 3), m_itens[i]->AsString());
    for (int i = 0; i < m_pagamentos.Count(); ++i)
        Ini.writeString(QStringLiteral("Cupom_Pagamentos"), chave(i, 3), m_pagamentos[i]->AsString());
    for (int i = 0; i < m_cnfs.Count(); ++i)
        Ini.writeString(QStringLiteral("Cupom_Comprovantes_Nao_Fiscais"), chave(i, 2), m_cnfs[i]->AsString());
    for (int i = 0; i < m_aliquotas.Count(); ++i)
        Ini.writeString(QStringLiteral("Cupom_Aliquotas"), chave(i, 2), m_aliquotas[i]->AsString());
}

} // namespace tavoren
