#include "UnGravacaoPrecificacao.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/UnControleTransacao.h"

#include <QApplication>
#include <QLabel>
#include <QMultiHash>
#include <QProgressBar>
#include <QStringList>

namespace tavoren {

namespace {

// The stock row's columns the pricing screens write (those a screen's rows have).
const char* const kColunasEst[] = {
    "estvlnfultentr", "estaprovcredicms", "estvlfreteultentr", "estvlipiultentr", "estvlstultentr",
    "estvloutrosultentr", "estvloutrosdespfornultentr", "estcustocompra", "estvlcredicmsultentr",
    "estperccredicmsultentr", "estvlcredpiscofinsultentr", "estperccredpiscofinsultentr", "estvldescultentr",
    "estcustoreal", "estvlcredipiultentr", "estperccredipiultentr"};

// The supplier rule's five entry-cost items: the row's item, its record-as-percentage mark, the rule's value and
// kind columns.
struct TItemRegra {
    const char* item;
    const char* marca;
    const char* valor;
    const char* tipo;
};
constexpr TItemRegra kItensRegra[] = {
    {"estvlfreteultentr", "chkgravapercfrete", "fpefrete", "fpefretetipovalor"},
    {"estvlipiultentr", "chkgravapercipi", "fpeipi", "fpeipitipovalor"},
    {"estvlstultentr", "chkgravapercst", "fpest", "fpesttipovalor"},
    {"estvloutrosultentr", "chkgravapercoutrasdesp", "fpeoutrasdesp", "fpeoutrasdesptipovalor"},
    {"estvloutrosdespfornultentr", "chkgravapercoutrasdespforn", "fpeoutrasdespforn", "fpeoutrasdespforntipovalor"}};

// Equal as stored: numbers at four decimals, texts trimmed.
bool mesmoValor(const QVariant& a, const QVariant& b)
{
    if (VarianteNumerica(a) || VarianteNumerica(b))
        return ArredondarValor(a.toDouble(), 4) == ArredondarValor(b.toDouble(), 4);
    return a.toString().trimmed() == b.toString().trimmed();
}

// The values whose change makes a row unsaved (those a screen's rows have).
const char* const kCamposAlteracao[] = {
    "chk", "precomargideal", "precovlvendafuturo", "precodesc", "precovlvendaatual", "precoaum", "precoperccom",
    "precoperccomercial", "precopercoutrasdespvenda", "precopercncontr", "precomarkupideal", "estvlnfultentr",
    "estvlfreteultentr", "estaprovcredicms", "estvlipiultentr", "estvlstultentr", "estvloutrosultentr",
    "estvloutrosdespfornultentr", "estvldescultentr", "estcustocompra", "estvlcredicmsultentr",
    "estperccredicmsultentr", "estvlcredpiscofinsultentr", "estperccredpiscofinsultentr", "estvlcredipiultentr",
    "estperccredipiultentr", "precopercdespfixa", "estcustoreal"};

QString chaveEst(int produto, int empresa)
{
    return QStringLiteral("est/%1/%2/").arg(produto).arg(empresa);
}

QString chaveFpe(int fornecedor, int produto, int empresa)
{
    return QStringLiteral("fpe/%1/%2/%3/").arg(fornecedor).arg(produto).arg(empresa);
}

// The rule's value and kind for one entry-cost item from a purchase value, the item's value and its mark: a
// percentage of the purchase value when marked 'S', else the value itself.
QPair<double, QString> valorRegra(double entrada, double item, const QString& marca)
{
    if (marca == QLatin1String("S"))
        return {entrada > 0 ? ArredondarValor(item / entrada * 100, 4) : 0, QStringLiteral("P")};
    return {ArredondarValor(item, 4), QStringLiteral("V")};
}

// One UPDATE of the changed columns of the row with the key, each checked to hold its expected value; no row
// updated is the conflict.
void gravarColunas(const QString& tabela, const QStringList& chave, const QVariantList& valoresChave,
                   const QList<TColunaPrecificacao>& colunas, const QString& conflito, int produto, int empresa)
{
    if (colunas.isEmpty())
        return;
    QStringList sets, condicoes;
    QVariantList valores;
    for (const TColunaPrecificacao& c : colunas) {
        sets << ExigirIdentificadorSQL(c.Coluna) + QStringLiteral(" = :0");
        valores << c.Novo;
    }
    for (int i = 0; i < chave.size(); ++i) {
        condicoes << ExigirIdentificadorSQL(chave[i]) + QStringLiteral(" = :0");
        valores << valoresChave[i];
    }
    for (const TColunaPrecificacao& c : colunas) {
        if (VarianteNumerica(c.Esperado) || VarianteNumerica(c.Novo))
            condicoes << QStringLiteral("round(") + c.Coluna +
                             QStringLiteral(", 4) is not distinct from round(cast(:0 as numeric), 4)");
        else
            condicoes << c.Coluna + QStringLiteral(" is not distinct from cast(:0 as varchar)");
        valores << (c.Esperado.isNull() ? QVariant() : c.Esperado);
    }
    TQuery q(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + sets.join(QStringLiteral(", ")) +
             QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and ")));
    q.SetParams(valores);
    q.ExecSQL();
    if (q.RowsAffected() != 1)
        throw EPrecificacaoAlterada(conflito, produto, empresa);
}

} // namespace

void TAlteracaoLinhaPreco::AntesEditar(const TDataSet& q)
{
    m_campos.clear();
    m_antes.clear();
    for (const char* c : kCamposAlteracao)
        if (const TField* f = q.FindField(QString::fromLatin1(c))) {
            m_campos << f;
            m_antes << f->Value();
        }
}

bool TAlteracaoLinhaPreco::Alterou(const TDataSet&) const
{
    for (qsizetype i = 0; i < m_campos.size(); ++i)
        if (!mesmoValor(m_campos[i]->Value(), m_antes[i]))
            return true;
    return false;
}

EPrecificacaoAlterada::EPrecificacaoAlterada(const QString& Mensagem, int Produto, int Empresa)
    : std::runtime_error(Mensagem.toStdString()), Produto(Produto), Empresa(Empresa)
{
}

void GravarLinhaPrecificacao(const TLinhaPrecificacao& l, TVariantePrecoLivro Variante)
{
    const int produto = l.Preco.Produto;
    const QString nomes = QStringLiteral(" do produto %1 na empresa %2 ").arg(produto).arg(l.Empresa);
    TControleTransacao::Executar(&l, [&] {
        GravarPrecoLivro(l.Preco, Variante);
        gravarColunas(QStringLiteral("est"), {QStringLiteral("estprocod"), QStringLiteral("estempparcod")},
                      {produto, l.Empresa}, l.Est,
                      QStringLiteral("O custo") + nomes +
                          QStringLiteral("foi alterado por outra estação depois da seleção. Selecione novamente."),
                      produto, l.Empresa);
        if (l.TemRegra)
            gravarColunas(QStringLiteral("fpe"),
                          {QStringLiteral("fpeforparcod"), QStringLiteral("fpeprocod"), QStringLiteral("fpeempparcod")},
                          {l.Fornecedor, produto, l.Empresa}, l.Fpe,
                          QStringLiteral("A regra do fornecedor") + nomes +
                              QStringLiteral("foi alterada por outra estação depois da seleção. Selecione novamente."),
                          produto, l.Empresa);
    });
}

QVariant TGravacaoPrecificacao::Esperado(const QString& chave, const QVariant& carregado) const
{
    const auto g = m_gravadas.constFind(chave);
    return g != m_gravadas.constEnd() ? *g : carregado;
}

void TGravacaoPrecificacao::Registrar(const TLinhaPrecificacao& l)
{
    const QString est = chaveEst(l.Preco.Produto, l.Empresa);
    for (const TColunaPrecificacao& c : l.Est)
        m_gravadas.insert(est + c.Coluna, c.Novo);
    const QString fpe = chaveFpe(l.Fornecedor, l.Preco.Produto, l.Empresa);
    for (const TColunaPrecificacao& c : l.Fpe)
        m_gravadas.insert(fpe + c.Coluna, c.Novo);
}

TLinhaPrecificacao TGravacaoPrecificacao::Linha(const TDataSet& q) const
{
    TLinhaPrecificacao l;
    TLinhaPrecoLivro& p = l.Preco;
    p.Livro = q["lpcod"].AsInteger();
    p.Produto = q["procod"].AsInteger();
    p.Disponivel = q["chk"].AsString() == QLatin1String("X");
    p.PercComissao = q["precoperccom"].AsFloat();
    p.PercComercial = q["precoperccomercial"].AsFloat();
    p.MargemIdeal = q["precomargideal"].AsFloat();
    p.PrecoFuturo = q["precovlvendafuturo"].AsFloat();
    p.PrecoAtual = q["precovlvendaatual"].AsFloat();
    p.PercDesconto = q["precodesc"].AsFloat();
    p.PercAumento = q["precoaum"].AsFloat();
    p.PercDespFixa = q["precopercdespfixa"].AsFloat();
    p.PercDespFixaEmpresa = q["emppercdespfixa"].AsFloat();
    p.PercOutrasDespVenda = q["precopercoutrasdespvenda"].AsFloat();
    p.PercNaoContribuinte = q["precopercncontr"].AsFloat();
    if (m_variante == TVariantePrecoLivro::Livro) {
        p.MarkupIdeal = q["precomarkupideal"].AsFloat();
        p.PrecoAtualCarregado = q["precoantvlvenda"].AsFloat();
    }
    l.Empresa = q["lpempparcod"].AsInteger();
    l.Fornecedor = q["estforparcodultentr"].AsInteger();

    // Only what changed on screen since the selection, and differs from what the stock row holds: as loaded, or as
    // this screen wrote it since (another book's row of the same stock row).
    const QString est = chaveEst(p.Produto, l.Empresa);
    auto antes = [&](const char* coluna) {
        return Esperado(est + QLatin1String(coluna), q[coluna].OldValue());
    };
    auto mudou = [&q](const char* coluna) { return !mesmoValor(q[coluna].Value(), q[coluna].OldValue()); };
    for (const char* c : kColunasEst)
        if (const TField* f = q.FindField(QString::fromLatin1(c)); f && mudou(c))
            if (const QVariant esperado = antes(c); !mesmoValor(f->Value(), esperado))
                l.Est << TColunaPrecificacao{QString::fromLatin1(c), f->Value(), esperado};

    l.TemRegra = !q["fpeforparcod"].IsNull() && q["estvlnfultentr"].AsFloat() > 0;
    if (!l.TemRegra)
        return l;
    const QString fpe = chaveFpe(l.Fornecedor, p.Produto, l.Empresa);
    for (const TItemRegra& i : kItensRegra) {
        // A rule item follows the row only when its purchase value, the item or its mark changed on screen.
        if (!mudou("estvlnfultentr") && !mudou(i.item) && q[i.marca].AsString() == q[i.marca].OldValue().toString())
            continue;
        const auto novo = valorRegra(q["estvlnfultentr"].AsFloat(), q[i.item].AsFloat(), q[i.marca].AsString());
        const auto velho = valorRegra(antes("estvlnfultentr").toDouble(), antes(i.item).toDouble(),
                                      q[i.marca].OldValue().toString());
        if (!mesmoValor(novo.first, velho.first))
            l.Fpe << TColunaPrecificacao{QString::fromLatin1(i.valor), novo.first,
                                         Esperado(fpe + QLatin1String(i.valor), q[i.valor].Value())};
        if (novo.second != velho.second)
            l.Fpe << TColunaPrecificacao{QString::fromLatin1(i.tipo), novo.second,
                                         Esperado(fpe + QLatin1String(i.tipo), q[i.tipo].Value())};
    }
    return l;
}

int TGravacaoPrecificacao::Gravar(TDataSet& q, bool& MarcarAlteracao, const TProgressoGravacao& Progresso)
{
    if (q.IsEditing())
        q.Post();
    // Rows by position: the save adds, removes and hides none, and a position is reached at once.
    const TBookmark atual = q.IsEmpty() ? TBookmark() : q.GetBookmark();
    QList<int> pendentes;
    for (q.First(); !q.Eof(); q.Next())
        if (q["atualizado"].AsString() == QLatin1String("N"))
            pendentes << q.RecNo();
    const int total = int(pendentes.size());
    auto texto = [&q](const QString& inicio) {
        return inicio + QStringLiteral("Produto: ") + QString::number(q["procod"].AsInteger()) +
               QStringLiteral(" -  Livro: ") + QString::number(q["lpcod"].AsInteger()) + u' ' + q["lpdes"].AsString();
    };
    if (Progresso.Barra) {
        Progresso.Barra->setRange(0, std::max(1, total));
        Progresso.Barra->setValue(0);
    }
    if (Progresso.Painel)
        Progresso.Painel->setVisible(total > 0);

    // The rows of each stock row, found once when a saved row wrote stock columns.
    QMultiHash<QString, int> porEstoque;
    auto mesmoEstoque = [&](const QString& chave) {
        if (porEstoque.isEmpty())
            for (q.First(); !q.Eof(); q.Next())
                porEstoque.insert(chaveEst(q["procod"].AsInteger(), q["lpempparcod"].AsInteger()), q.RecNo());
        return porEstoque.values(chave);
    };

    // A saved row marked 'S' and as read; the other books' rows of its stock row show what it wrote where they did
    // not change it.
    auto marcarGravada = [&](int posicao, const TLinhaPrecificacao& l) {
        q.SetRecNo(posicao);
        const bool marcar = MarcarAlteracao;
        MarcarAlteracao = false;
        q.Edit();
        q["atualizado"].SetAsString(QStringLiteral("S"));
        if (m_variante == TVariantePrecoLivro::Livro)
            q["precoantvlvenda"].SetAsFloat(l.Preco.PrecoAtual);
        q.Post();
        q.CommitRecord();
        if (!l.Est.isEmpty())
            for (int outra : mesmoEstoque(chaveEst(l.Preco.Produto, l.Empresa))) {
                if (outra == posicao)
                    continue;
                q.SetRecNo(outra);
                q.Edit();
                for (const TColunaPrecificacao& c : l.Est)
                    if (TField* f = q.FindField(c.Coluna); f && mesmoValor(f->Value(), f->OldValue()))
                        f->SetValue(c.Novo);
                q.Post();
            }
        MarcarAlteracao = marcar;
    };
    auto progresso = [&](int feitas, int posicao) {
        q.SetRecNo(posicao);
        if (Progresso.Rotulo)
            Progresso.Rotulo->setText(texto(QString::number(feitas * 100 / std::max(1, total)) + QStringLiteral(" %  - ")));
        if (Progresso.Barra)
            Progresso.Barra->setValue(feitas + 1);
        // The progress is painted; the clerk's keys and clicks wait until the save ends.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };

    int gravadas = 0;
    auto restaurar = [&] {
        if (Progresso.Painel)
            Progresso.Painel->hide();
        if (q.BookmarkValid(atual))
            q.GotoBookmark(atual);
    };
    try {
        // One row, one transaction: the row is marked saved only once its writes committed, so a failure keeps
        // the rows before it and a second save starts at the failing row.
        for (int b : pendentes) {
            progresso(gravadas, b);
            const TLinhaPrecificacao l = Linha(q);
            GravarLinhaPrecificacao(l, m_variante);
            Registrar(l);
            marcarGravada(b, l);
            ++gravadas;
        }
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
    return gravadas;
}

} // namespace tavoren
