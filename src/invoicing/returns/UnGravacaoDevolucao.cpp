/*
 * Gives a save its transaction, the rows it reads as maps and the inserts written back from such
 * maps. A save holds one TTransacaoDevolucao, works on its Banco() and calls Confirmar last;
 * leaving earlier, by return or exception, ends in the destructor's rollback. Columns are
 * lower-cased on reading, and the insert and movement helpers look values up under those names.
 */
#include "UnGravacaoDevolucao.h"

#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QStringList>

#include <stdexcept>

namespace tavoren {

// A given connection with no transaction running gets one of its own, kept in m_proprio. A given
// connection already in a transaction is only used: its commit and rollback stay with whoever
// started it. A null Banco goes through the controller under m_dono.
TTransacaoDevolucao::TTransacaoDevolucao(TDatabase* Banco, const void* Dono)
    : m_banco(Banco), m_proprio(Banco && !Banco->InTransaction() ? Banco : nullptr), m_dono(Dono)
{
    if (m_proprio)
        m_proprio->StartTransaction();
    else if (!m_banco)
        TControleTransacao::Iniciar(m_dono);
}

TTransacaoDevolucao::~TTransacaoDevolucao()
{
    if (!m_aberta)
        return;
    // Errors of the rollback are swallowed because this may run while another exception unwinds,
    // and a second one leaving the destructor would end the program.
    try {
        if (m_proprio)
            m_proprio->Rollback();
        else if (!m_banco)
            TControleTransacao::Cancelar(m_dono);
    } catch (...) {
    }
}

TDatabase& TTransacaoDevolucao::Banco() const
{
    return m_banco ? *m_banco : TControleTransacao::ObterDatabase();
}

void TTransacaoDevolucao::Confirmar()
{
    // Cleared before the commit, so the destructor does nothing afterwards, even when the commit
    // throws.
    m_aberta = false;
    if (m_proprio)
        m_proprio->Commit();
    else if (!m_banco)
        TControleTransacao::Confirmar(m_dono);
}

void RecusarDevolucao(const QString& Mensagem)
{
    throw std::runtime_error(Mensagem.toStdString());
}

double NumeroDevolucao(const QVariant& Valor)
{
    return Valor.isNull() ? 0.0 : Valor.toDouble();
}

QString TextoDevolucao(const QVariant& Valor)
{
    return Valor.toString().trimmed();
}

QString EstadoParceiroDevolucao(TDatabase& Banco, int Parceiro)
{
    return TextoDevolucao(AbrirConsultaValor(Banco,
                                             QStringLiteral("select munufsigla from mun join par on parmuncod = muncod  "
                                                            "and parcod =:0 "),
                                             Parceiro));
}

TEntradaEstoqueNota MovimentoLinhaDevolucao(const QVariantMap& Linha, int Empresa, const QString& Direcao,
                                            const QString& StatusOperacao)
{
    TEntradaEstoqueNota e;
    e.Empresa = Empresa;
    e.Produto = Linha.value(QStringLiteral("nfiprocod")).toInt();
    e.Embalagem = Linha.value(QStringLiteral("nfiuvecod")).toInt();
    e.DescricaoEmbalagem = TextoDevolucao(Linha.value(QStringLiteral("nfiuvedes")));
    e.Unidade = TextoDevolucao(Linha.value(QStringLiteral("nfiuveun")));
    e.Multiplicador = NumeroDevolucao(Linha.value(QStringLiteral("nfiuvemult")));
    e.Quantidade = NumeroDevolucao(Linha.value(QStringLiteral("nfiqtde")));
    e.Direcao = Direcao;
    e.StatusOperacao = StatusOperacao;
    return e;
}

QList<QVariantMap> LerLinhasDevolucao(TDatabase& Banco, const QString& SQL, const QVariant& Parametros)
{
    TQuery q(SQL);
    q.SetDatabase(&Banco);
    q.Open(Parametros);
    QList<QVariantMap> r;
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantMap m;
        // A map keeps one value per name, so of two columns with the same name the later one wins;
        // a join that needs both must alias them.
        for (int i = 0; i < q.FieldCount(); ++i)
            m.insert(q.Fields(i).FieldName().toLower(), q.Fields(i).Value());
        r << m;
    }
    return r;
}

QVariantMap RegistroDevolucao(TDataSet& DataSet)
{
    QVariantMap m;
    for (int i = 0; i < DataSet.FieldCount(); ++i)
        if (!DataSet.Fields(i).Calculated())
            m.insert(DataSet.Fields(i).FieldName().toLower(), DataSet.Fields(i).Value());
    return m;
}

// Names are looked up exactly as split, so `Colunas` takes no spaces around its commas and follows
// the case of the map's keys.
void InserirLinhaDevolucao(TDatabase& Banco, const char* Tabela, const char* Colunas, const QVariantMap& Valores)
{
    QStringList nomes, marcadores;
    QVariantList parametros;
    for (const QString& c : QString::fromLatin1(Colunas).split(u',')) {
        const QVariant v = Valores.value(c);
        if (v.isNull() || !v.isValid())
            continue;
        nomes << c;
        // Numbered by the values kept so far, not by the place in `Colunas`: for
        // "nfcod,nfnum,nfobs" with a null nfnum the statement gets (nfcod,nfobs) values (:0,:1).
        marcadores << QStringLiteral(":%1").arg(parametros.size());
        parametros << v;
    }
    ExecutarComando(Banco,
                    QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(QLatin1String(Tabela), nomes.join(u','), marcadores.join(u',')),
                    parametros);
}

} // namespace tavoren
