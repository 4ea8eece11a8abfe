#include "UnGravacaoPrecificacao.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <QApplication>
#include <QLabel>
#include <QMultiHash>
#include <QProgressBar>
#include <QStringList>

#include <cmath>
#include <functional>
#include <utility>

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
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
        const double x = a.toDouble(), y = b.toDouble();
        // Most values compared are the same number as read, or one changed on screen by far more than the rounding
        // could bridge: neither needs rounding to tell. Below 1e9 a double's decimal text keeps four decimals.
        if (x == y)
            return true;
        if (std::abs(x) < 1e9 && std::abs(y) < 1e9 && std::abs(x - y) > 2e-4)
            return false;
    }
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

// The fields of a row that its price record, company and supplier rule come from, in the order `Linha` reads them.
const char* const kCamposLinha[] = {
    "lpcod", "procod", "chk", "precoperccom", "precoperccomercial", "precomargideal", "precovlvendafuturo",
    "precovlvendaatual", "precodesc", "precoaum", "precopercdespfixa", "emppercdespfixa", "precopercoutrasdespvenda",
    "precopercncontr", "lpempparcod", "estforparcodultentr", "fpeforparcod", "estvlnfultentr", "precomarkupideal",
    "precoprocod"};
constexpr size_t kCampoRegistro = 19; // precoprocod: null while the book has no record of the row

// The fields of `kCamposLinha` that are price record columns, with their TColunaPrecoLivro bits (the ideal markup
// apart: the book variant's alone).
constexpr std::pair<size_t, unsigned> kColunasPrecoLinha[] = {
    {2, cplDisponivel}, {3, cplComissao},   {4, cplComercial}, {5, cplMargemIdeal},      {6, cplPrecoFuturo},
    {7, cplPrecoAtual}, {8, cplDesconto},   {9, cplAumento},   {10, cplDespFixa},        {12, cplOutrasDespVenda},
    {13, cplNaoContribuinte}};

// A row's supplier rule fields in the order `Linha` reads them: the purchase value, then each item's item, mark,
// value and kind.
const std::vector<const char*>& camposRegra()
{
    static const std::vector<const char*> c = [] {
        std::vector<const char*> v{"estvlnfultentr"};
        for (const TItemRegra& i : kItensRegra)
            v.insert(v.end(), {i.item, i.marca, i.valor, i.tipo});
        return v;
    }();
    return c;
}

// The rows written together: few statements for them all, and the progress painted between them. Each transaction's
// own cost (its statements planned, the lock pass begun, the commit) weighed about a seventh of a thousand rows' save.
constexpr qsizetype kLinhasPorTransacao = 2500;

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

} // namespace

TAlteracaoLinhaPreco::TAlteracaoLinhaPreco() : m_nomes(kCamposAlteracao) {}

bool TAlteracaoLinhaPreco::Alterou(const TDataSet& q)
{
    // Every post of every row passes here (F11 over a whole selection): only the fields written since the edit
    // began are compared, each with its value from then, which the dataset keeps anyway.
    for (const TField* f : m_nomes.De(q))
        if (f)
            if (const QVariant* antes = q.ValorAntesDaEdicao(*f); antes && !mesmoValor(f->Value(), *antes))
                return true;
    return false;
}

void GravarColunasConferidas(const QString& tabela, const QStringList& chave, const QList<TLinhaConferida>& linhas,
                             const QString& conflito)
{
    // The columns any line writes, each numeric or text as its values are.
    QStringList colunas;
    QList<bool> numericas;
    for (const TLinhaConferida& l : linhas)
        for (const TColunaPrecificacao& c : l.Colunas) {
            const bool numerica = VarianteNumerica(c.Esperado) || VarianteNumerica(c.Novo);
            const qsizetype i = colunas.indexOf(c.Coluna);
            if (i < 0) {
                colunas << ExigirIdentificadorSQL(c.Coluna);
                numericas << numerica;
            } else if (numerica) {
                numericas[i] = true;
            }
        }
    if (colunas.isEmpty())
        return;
    const QString t = ExigirIdentificadorSQL(tabela);
    // The lines as one bound set: their order, key, and per column whether it is written, its new and its
    // expected value.
    QList<QVariantMap> registros;
    int ordem = 0;
    for (const TLinhaConferida& l : linhas) {
        QVariantMap r{{QStringLiteral("ord"), ordem++}};
        for (int k = 0; k < chave.size(); ++k)
            r.insert(QStringLiteral("k%1").arg(k), l.Chave.value(k));
        for (int i = 0; i < colunas.size(); ++i)
            r.insert(QStringLiteral("f%1").arg(i), false);
        for (const TColunaPrecificacao& c : l.Colunas) {
            const int i = int(colunas.indexOf(c.Coluna));
            r.insert(QStringLiteral("f%1").arg(i), true);
            r.insert(QStringLiteral("n%1").arg(i), c.Novo);
            r.insert(QStringLiteral("e%1").arg(i), c.Esperado);
        }
        registros << r;
    }
    QStringList tipos{QStringLiteral("ord integer")}, juncao, sets, checagens;
    for (int k = 0; k < chave.size(); ++k) {
        tipos << QStringLiteral("k%1 integer").arg(k);
        juncao << t + u'.' + ExigirIdentificadorSQL(chave[k]) + QStringLiteral(" = t.k%1").arg(k);
    }
    for (int i = 0; i < colunas.size(); ++i) {
        const QString tipo = numericas[i] ? QStringLiteral("numeric") : QStringLiteral("varchar");
        tipos << QStringLiteral("f%1 boolean, n%1 %2, e%1 %2").arg(i).arg(tipo);
        sets << colunas[i] + QStringLiteral(" = case when t.f%1 then t.n%1 else %2.%3 end").arg(i).arg(t, colunas[i]);
        checagens << (numericas[i] ? QStringLiteral("(not t.f%1 or round(%2.%3, 4) is not distinct from round(t.e%1, 4))")
                                   : QStringLiteral("(not t.f%1 or %2.%3 is not distinct from t.e%1)"))
                         .arg(i)
                         .arg(t, colunas[i]);
    }
    const QString conjunto =
        QStringLiteral(" jsonb_to_recordset(cast(:0 as jsonb)) as t(") + tipos.join(QStringLiteral(", ")) + u')';
    const QString lista = ListaRegistros(registros);
    if (linhas.size() > 1) {
        // The rows locked in their key's order first, as every path takes them.
        QStringList ordem;
        for (const QString& k : chave)
            ordem << t + u'.' + ExigirIdentificadorSQL(k);
        TQuery trava(QStringLiteral("select 1 from ") + t + QStringLiteral(" join") + conjunto + QStringLiteral(" on ") +
                     juncao.join(QStringLiteral(" and ")) + QStringLiteral(" order by ") + ordem.join(QStringLiteral(", ")) +
                     QStringLiteral(" for update of ") + t);
        trava.SetParams(QVariantList{lista});
        trava.Open();
    }
    TQuery q(QStringLiteral("update ") + t + QStringLiteral(" set ") + sets.join(QStringLiteral(", ")) +
             QStringLiteral(" from") + conjunto + QStringLiteral(" where ") + juncao.join(QStringLiteral(" and ")) +
             QStringLiteral(" and ") + checagens.join(QStringLiteral(" and ")) + QStringLiteral(" returning t.ord"));
    q.SetParams(QVariantList{lista});
    q.Open();
    QList<bool> gravada(linhas.size(), false);
    for (q.First(); !q.Eof(); q.Next())
        gravada[q.Fields(0).AsInteger()] = true;
    // The first line not written: another station changed one of its columns (or its row is gone).
    for (int i = 0; i < linhas.size(); ++i)
        if (!gravada[i])
            throw EPrecificacaoAlterada(conflito.arg(linhas[i].Produto).arg(linhas[i].Empresa), linhas[i].Produto,
                                        linhas[i].Empresa);
}

void GravarEstoqueConferido(const QList<TLinhaConferida>& Linhas)
{
    GravarColunasConferidas(QStringLiteral("est"), {QStringLiteral("estempparcod"), QStringLiteral("estprocod")}, Linhas,
                            QStringLiteral("O custo do produto %1 na empresa %2 foi alterado por outra estação depois "
                                           "da seleção. Selecione novamente."));
}

void GravarEstoqueConferido(int Produto, int Empresa, const QList<TColunaPrecificacao>& Colunas)
{
    GravarEstoqueConferido({TLinhaConferida{{Empresa, Produto}, Colunas, Produto, Empresa}});
}

EPrecificacaoAlterada::EPrecificacaoAlterada(const QString& Mensagem, int Produto, int Empresa)
    : std::runtime_error(Mensagem.toStdString()), Produto(Produto), Empresa(Empresa)
{
}

void GravarLinhasPrecificacao(const QList<TLinhaPrecificacao>& Linhas, TVariantePrecoLivro Variante,
                              const std::function<void()>& Enquanto)
{
    TControleTransacao::Executar(&Linhas, [&] {
        // The stock rows and rules the rows change locked first, in (company, product) order as every path takes
        // stock rows, so that rows of several companies wait for no order save the other way round.
        QList<int> empresas, produtos, fornecedores, empresasRegra, produtosRegra;
        QList<TLinhaPrecoLivro> precos;
        for (const TLinhaPrecificacao& l : Linhas) {
            precos << l.Preco;
            if (!l.Est.isEmpty()) {
                empresas << l.Empresa;
                produtos << l.Preco.Produto;
            }
            if (l.TemRegra && !l.Fpe.isEmpty()) {
                fornecedores << l.Fornecedor;
                empresasRegra << l.Empresa;
                produtosRegra << l.Preco.Produto;
            }
        }
        if (!produtos.isEmpty())
            ExecutarComando(QStringLiteral("select count(*) from (select 1 from est where (estempparcod, estprocod) in "
                                           "(select * from unnest(cast(:0 as integer[]), cast(:1 as integer[]))) "
                                           "order by estempparcod, estprocod for update) t"),
                            QVariantList{ListaInteiros(empresas), ListaInteiros(produtos)});
        if (!produtosRegra.isEmpty())
            ExecutarComando(QStringLiteral("select count(*) from (select 1 from fpe where (fpeforparcod, fpeprocod, "
                                           "fpeempparcod) in (select * from unnest(cast(:0 as integer[]), cast(:1 as "
                                           "integer[]), cast(:2 as integer[]))) order by fpeempparcod, fpeprocod, "
                                           "fpeforparcod for update) t"),
                            QVariantList{ListaInteiros(fornecedores), ListaInteiros(produtosRegra),
                                         ListaInteiros(empresasRegra)});
        GravarPrecosLivro(precos, Variante, Enquanto);
        // Then the rows' stock and rule columns, each checked to hold what the screen read, one statement a table.
        QList<TLinhaConferida> est, fpe;
        for (const TLinhaPrecificacao& l : Linhas) {
            const int produto = l.Preco.Produto;
            if (!l.Est.isEmpty())
                est << TLinhaConferida{{l.Empresa, produto}, l.Est, produto, l.Empresa};
            if (l.TemRegra && !l.Fpe.isEmpty())
                fpe << TLinhaConferida{{l.Fornecedor, produto, l.Empresa}, l.Fpe, produto, l.Empresa};
        }
        if (!est.isEmpty())
            GravarEstoqueConferido(est);
        if (!fpe.isEmpty())
            GravarColunasConferidas(
                QStringLiteral("fpe"),
                {QStringLiteral("fpeforparcod"), QStringLiteral("fpeprocod"), QStringLiteral("fpeempparcod")}, fpe,
                QStringLiteral("A regra do fornecedor do produto %1 na empresa %2 foi alterada por outra estação "
                               "depois da seleção. Selecione novamente."));
    });
}

TGravacaoPrecificacao::TGravacaoPrecificacao(TVariantePrecoLivro Variante)
    : m_camposLinha(kCamposLinha), m_camposEst(kColunasEst),
      m_camposRegra(camposRegra().data(), camposRegra().data() + camposRegra().size()), m_variante(Variante)
{
}

QVariant TGravacaoPrecificacao::Esperado(const QString& chave, const QVariant& carregado) const
{
    const auto g = m_gravadas.constFind(chave);
    return g != m_gravadas.constEnd() ? *g : carregado;
}

void TGravacaoPrecificacao::Registrar(const TLinhaPrecificacao& l)
{
    // Most rows write only their price record: no key is made for them.
    if (!l.Est.isEmpty()) {
        const QString est = chaveEst(l.Preco.Produto, l.Empresa);
        for (const TColunaPrecificacao& c : l.Est)
            m_gravadas.insert(est + c.Coluna, c.Novo);
    }
    if (!l.Fpe.isEmpty()) {
        const QString fpe = chaveFpe(l.Fornecedor, l.Preco.Produto, l.Empresa);
        for (const TColunaPrecificacao& c : l.Fpe)
            m_gravadas.insert(fpe + c.Coluna, c.Novo);
    }
}

TLinhaPrecificacao TGravacaoPrecificacao::Linha(const TDataSet& q) const
{
    // Every row of a save passes here: each field is found once while the rows keep their fields (a missing one
    // is refused by name).
    const std::vector<TField*>& campos = m_camposLinha.De(q);
    auto campo = [&](size_t i) -> const TField& { return campos[i] ? *campos[i] : q[kCamposLinha[i]]; };
    TLinhaPrecificacao l;
    TLinhaPrecoLivro& p = l.Preco;
    p.Livro = campo(0).AsInteger();
    p.Produto = campo(1).AsInteger();
    p.Disponivel = campo(2).AsString() == QLatin1String("X");
    p.PercComissao = campo(3).AsFloat();
    p.PercComercial = campo(4).AsFloat();
    p.MargemIdeal = campo(5).AsFloat();
    p.PrecoFuturo = campo(6).AsFloat();
    p.PrecoAtual = campo(7).AsFloat();
    p.PercDesconto = campo(8).AsFloat();
    p.PercAumento = campo(9).AsFloat();
    p.PercDespFixa = campo(10).AsFloat();
    p.PercDespFixaEmpresa = campo(11).AsFloat();
    p.PercOutrasDespVenda = campo(12).AsFloat();
    p.PercNaoContribuinte = campo(13).AsFloat();
    if (m_variante == TVariantePrecoLivro::Livro)
        p.MarkupIdeal = campo(18).AsFloat();
    // A stored row is compared and written in the columns changed on screen since it was read (or last saved):
    // the others keep what the book holds, another station's change meanwhile included. A row read without a stored
    // record is written whole (once saved, it is a stored one).
    if (!campo(kCampoRegistro).IsNull()) {
        auto mudou = [](const TField& f) { return f.Alterado() && !mesmoValor(f.Value(), f.OldValue()); };
        p.Alteradas = 0;
        for (const auto& [i, bit] : kColunasPrecoLinha)
            if (mudou(campo(i)))
                p.Alteradas |= bit;
        if (m_variante == TVariantePrecoLivro::Livro && mudou(campo(18)))
            p.Alteradas |= cplMarkupIdeal;
    }
    l.Empresa = campo(14).AsInteger();
    l.Fornecedor = campo(15).AsInteger();

    // Only what changed on screen since the selection, and differs from what the stock row holds: as loaded, or as
    // this screen wrote it since (another book's row of the same stock row). Most rows change none of it: the key
    // is made only for one that does.
    QString est;
    auto chave = [&]() -> const QString& {
        if (est.isEmpty())
            est = chaveEst(p.Produto, l.Empresa);
        return est;
    };
    for (const TField* f : m_camposEst.De(q))
        if (f && f->Alterado() && !mesmoValor(f->Value(), f->OldValue()))
            if (const QVariant esperado = Esperado(chave() + f->FieldName(), f->OldValue()); !mesmoValor(f->Value(), esperado))
                l.Est << TColunaPrecificacao{f->FieldName(), f->Value(), esperado};

    l.TemRegra = !campo(16).IsNull() && campo(17).AsFloat() > 0;
    if (!l.TemRegra)
        return l;
    const std::vector<TField*>& regra = m_camposRegra.De(q);
    auto campoRegra = [&](size_t i) -> const TField& { return regra[i] ? *regra[i] : q[camposRegra()[i]]; };
    auto mudou = [](const TField& f) { return f.Alterado() && !mesmoValor(f.Value(), f.OldValue()); };
    auto antes = [&](const TField& f) { return Esperado(chave() + f.FieldName(), f.OldValue()); };
    const TField& entrada = campoRegra(0);
    const bool entradaMudou = mudou(entrada);
    QString fpe;
    for (size_t k = 0; k < std::size(kItensRegra); ++k) {
        const TField& item = campoRegra(1 + 4 * k);
        const TField& marca = campoRegra(2 + 4 * k);
        // A rule item follows the row only when its purchase value, the item or its mark changed on screen.
        if (!entradaMudou && !mudou(item) && (!marca.Alterado() || marca.AsString() == marca.OldValue().toString()))
            continue;
        const TField& valor = campoRegra(3 + 4 * k);
        const TField& tipo = campoRegra(4 + 4 * k);
        if (fpe.isEmpty())
            fpe = chaveFpe(l.Fornecedor, p.Produto, l.Empresa);
        const auto novo = valorRegra(entrada.AsFloat(), item.AsFloat(), marca.AsString());
        const auto velho =
            valorRegra(antes(entrada).toDouble(), antes(item).toDouble(), marca.OldValue().toString());
        if (!mesmoValor(novo.first, velho.first))
            l.Fpe << TColunaPrecificacao{valor.FieldName(), novo.first, Esperado(fpe + valor.FieldName(), valor.Value())};
        if (novo.second != velho.second)
            l.Fpe << TColunaPrecificacao{tipo.FieldName(), novo.second, Esperado(fpe + tipo.FieldName(), tipo.Value())};
    }
    return l;
}

int TGravacaoPrecificacao::Gravar(TDataSet& q, bool& MarcarAlteracao, const TProgressoGravacao& Progresso)
{
    if (q.IsEditing())
        q.Post();
    // Rows by position: the save adds, removes and hides none, and a position is reached at once.
    const TBookmark atual = q.IsEmpty() ? TBookmark() : q.GetBookmark();
    TField& atualizado = q["atualizado"];
    QList<int> pendentes;
    for (q.First(); !q.Eof(); q.Next())
        if (atualizado.AsString() == QLatin1String("N"))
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

    // A saved row marked 'S' and as read, a stored record from now on (an inserted one too: its next save writes
    // only what changes then). The other books' rows of its stock row show what it wrote where they still show
    // what the stock row held before it (as loaded or as last copied or saved), not where they changed it.
    TField* registro = q.FindField(QString::fromLatin1(kCamposLinha[kCampoRegistro]));
    auto marcarGravada = [&](int posicao, const TLinhaPrecificacao& l) {
        q.SetRecNo(posicao);
        const bool marcar = MarcarAlteracao;
        MarcarAlteracao = false;
        q.Edit();
        atualizado.SetAsString(QStringLiteral("S"));
        if (registro && registro->IsNull())
            registro->SetAsInteger(l.Preco.Produto);
        q.Post();
        q.CommitRecord();
        if (!l.Est.isEmpty())
            for (int outra : mesmoEstoque(chaveEst(l.Preco.Produto, l.Empresa))) {
                if (outra == posicao)
                    continue;
                q.SetRecNo(outra);
                q.Edit();
                for (const TColunaPrecificacao& c : l.Est)
                    if (TField* f = q.FindField(c.Coluna); f && mesmoValor(f->Value(), c.Esperado))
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
    // The rows pendentes[de, ate) as they are written, in order, each registered for the rows after it; a failure is
    // kept for the batch's write, which then goes the failing way below.
    struct TLote {
        qsizetype de = 0, ate = 0;
        QHash<QString, QVariant> antes; // what was written before the batch's rows were registered
        QList<TLinhaPrecificacao> linhas;
        std::exception_ptr erro;
        bool pronto = false;
    };
    auto preparar = [&](TLote& lote) {
        lote.antes = m_gravadas;
        lote.linhas.clear();
        lote.erro = nullptr;
        try {
            for (qsizetype i = lote.de; i < lote.ate; ++i) {
                q.SetRecNo(pendentes[i]);
                lote.linhas << Linha(q);
                Registrar(lote.linhas.back()); // a later row of the same stock row checks against this one
            }
        } catch (...) {
            lote.erro = std::current_exception();
            m_gravadas = lote.antes;
        }
        lote.pronto = true;
    };
    // The batch in one transaction, a few statements for all of it, `Enquanto` run while the server writes; its rows
    // are marked saved once it commits. When it fails, nothing of it stays written and each half is written the same
    // way in turn, so the rows before the failing one end up saved and marked, and the failing row's own failure is
    // thrown with it and the rows after it still changed.
    std::function<bool(TLote&, const std::function<void()>&)> gravarLote;
    auto gravarFaixa = [&](qsizetype de, qsizetype ate) {
        TLote lote{de, ate};
        preparar(lote);
        gravarLote(lote, {});
    };
    auto gravarMetades = [&](const TLote& lote) {
        const qsizetype meio = lote.de + (lote.ate - lote.de) / 2;
        gravarFaixa(lote.de, meio);
        gravarFaixa(meio, lote.ate);
    };
    gravarLote = [&](TLote& lote, const std::function<void()>& enquanto) {
        try {
            if (lote.erro)
                std::rethrow_exception(lote.erro);
            GravarLinhasPrecificacao(lote.linhas, m_variante, enquanto);
        } catch (const pg::PgError& e) {
            m_gravadas = lote.antes;
            // A lost connection undid the batch and the user was told so: the save stops there, its rows unsaved,
            // rather than writing them again in halves on the new connection.
            if (e.connectionLost() || lote.ate - lote.de <= 1)
                throw;
            gravarMetades(lote);
            return false;
        } catch (...) {
            m_gravadas = lote.antes;
            if (lote.ate - lote.de <= 1)
                throw;
            gravarMetades(lote);
            return false;
        }
        for (qsizetype i = 0; i < lote.linhas.size(); ++i)
            marcarGravada(pendentes[lote.de + i], lote.linhas[i]);
        gravadas += int(lote.linhas.size());
        return true;
    };
    try {
        // Each batch's rows are read from the grid while the server writes the batch before.
        TLote lote{0, std::min(pendentes.size(), kLinhasPorTransacao)};
        if (lote.de < lote.ate)
            preparar(lote);
        while (lote.de < lote.ate) {
            progresso(gravadas, pendentes[lote.de]);
            TLote proximo{lote.ate, std::min(pendentes.size(), lote.ate + kLinhasPorTransacao)};
            if (!gravarLote(lote, [&] {
                    if (proximo.de < proximo.ate)
                        preparar(proximo);
                }))
                proximo.pronto = false; // read against what the failed batch would have written
            if (proximo.de < proximo.ate && !proximo.pronto)
                preparar(proximo);
            lote = std::move(proximo);
        }
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
    return gravadas;
}

} // namespace tavoren
