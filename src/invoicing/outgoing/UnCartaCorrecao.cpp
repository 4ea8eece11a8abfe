/*
 * Saves a correction letter for an invoice or a service order and reads back the last letter's
 * lines and the data now in force. Saving runs in one transaction: the document's row is locked,
 * each changed value is written to its table and noted as a line, and at the end the letter is
 * numbered and inserted with those lines. The number is the highest so far plus one, which holds
 * only while that lock is kept. One table of statements per document kind lets the same steps
 * serve both, so the markers in those statements have to match the value lists passed to them.
 */
#include "UnCartaCorrecao.h"

#include "framework/data/DataSet.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

using namespace Qt::StringLiterals;

namespace {

// For field "CFOP", "5102" and "6102" it gives "No campo CFOP, onde se lê: 5102 leia-se: 6102".
QString sentenca(const QString& campo, const QString& anterior, const QString& atual)
{
    return u"No campo "_s + campo + u", onde se lê: "_s + anterior + u" leia-se: "_s + atual;
}

// The statements of one kind of document: its row locked with its recipient, its freight and observation written,
// a line's CFOP written, and its letters counted.
struct TTabelasDocumento {
    // Travar also returns the recipient's code, which the later updates use as their key.
    // ColunaLetra is the nfcce column that ties a letter to this kind of document. In the update
    // statements :0 is the new value and the key follows.
    QString Travar, Frete, Observacao, CFOPItem, Numero, ColunaLetra, DescricaoDocumento, DescricaoItem, RotuloItem;
};

// The tables are function statics, built once and alive until the program ends, so keeping a
// reference to the result is fine.
const TTabelasDocumento& Tabelas(TDocumentoCarta d)
{
    static const TTabelasDocumento nota{
        u"select nfparcod from nf where nfcod = :0 for update"_s,
        u"update nf set nftipofrete = :0 where nfcod =:1 "_s,
        u"update nf set nfobs = :0 where nfcod =:1 "_s,
        u"update nfi set nficfopcod = :0 where nfinfcod =:1       and nfiprocod =:2       and nfiuvecod =:3 "_s,
        u"select coalesce(max(nfcceseq), 0) + 1 from nfcce where nfccenfcod = :0"_s,
        u"nfccenfcod"_s,
        u"nf"_s,
        u"nfi"_s,
        u"Produto:"_s};
    // The locking select skips a cancelled order, which therefore ends as not found. Its item key
    // has two parts, with no packaging, so the CFOP update takes three values where the invoice's
    // takes four.
    static const TTabelasDocumento servico{
        u"select servcliparcod from serv where servcod = :0 and servsta <> 'EX' for update"_s,
        u"update serv set servtipofrete = :0 where servcod =:1 "_s,
        u"update serv set servobs = :0 where servcod =:1 "_s,
        u"update servi set servicfopcod = :0 where serviservcod =:1       and serviproservcod =:2 "_s,
        u"select coalesce(max(nfcceseq), 0) + 1 from nfcce where nfcceservcod = :0"_s,
        u"nfcceservcod"_s,
        u"serv"_s,
        u"servi"_s,
        u"Serviço:"_s};
    return d == TDocumentoCarta::Nota ? nota : servico;
}

// Serves one letter only: the lines and the party's code build up in the object, so a second
// Gravar on it would repeat the first letter's lines. It holds references to the database and the
// letter, which both have to outlive it.
class TGravacaoCarta {
public:
    TGravacaoCarta(TDatabase& banco, const TCartaCorrecao& carta)
        : m_banco(banco), m_carta(carta), m_tabelas(Tabelas(carta.Documento))
    {
    }

    TCartaGravada Gravar()
    {
        // The document first: a second station's letter of it waits here until this one is committed, then counts it.
        m_parceiro = AbrirConsultaValor(m_banco, m_tabelas.Travar, m_carta.Codigo).toInt();
        // A null or missing value converts to 0, so a code that is not positive means no usable
        // document. The throw comes before any write.
        if (m_parceiro <= 0)
            throw std::runtime_error(m_carta.Documento == TDocumentoCarta::Nota
                                         ? "Nota fiscal não encontrada."
                                         : "Ordem de serviço não encontrada ou cancelada.");
        // Has to be known before the header step, as it decides whether delivery data goes to the
        // client's columns or to the party's. Header corrections come before item corrections,
        // which fixes the order of the lines, and numbering is last because it writes the lines
        // collected by then.
        m_cliente = ExisteRegistro(m_banco, u"select cliparcod from cli where cliparcod = :0"_s, m_parceiro);
        cabecalho();
        itens();
        return numerar();
    }

private:
    // A blank new value means "not corrected", so a letter cannot empty a field. Outer spaces do
    // not count either: "Rua A " against "Rua A" is no change.
    static bool corrigido(const TValorCarta& v)
    {
        return !v.Novo.trimmed().isEmpty() && v.Novo.trimmed() != v.Atual.trimmed();
    }

    void adicionar(const QString& item, const QString& itemDes, int itemCod, const QString& anterior,
                   const QString& atual, const QString& descricao)
    {
        TLinhaCarta l;
        // Taken before the line is appended, so numbering starts at 1 and has no gaps.
        l.Sequencia = int(m_gravada.Linhas.size()) + 1;
        l.Item = item;
        l.ItemDes = itemDes;
        l.ItemCod = itemCod;
        l.Anterior = anterior;
        l.Atual = atual;
        l.Descricao = descricao;
        m_gravada.Linhas << l;
    }

    // A delivery datum of the recipient: the client's delivery column, or the party's own.
    void destinatario(const TValorCarta& v, const char* item, const char* colunaCli, const char* colunaPar,
                      const QString& campo)
    {
        // The column name comes from a literal in this class and is joined into the text, since a
        // name cannot be bound; the typed value is. The update reaches the registration itself, so
        // it also applies to this party's other documents read from there.
        if (!corrigido(v))
            return;
        const QString novo = v.Novo.trimmed();
        if (m_cliente)
            ExecutarComando(m_banco, u"update cli set "_s + QLatin1String(colunaCli) + u" = :0 where cliparcod =:1 "_s,
                            QVariantList{novo, m_parceiro});
        else
            ExecutarComando(m_banco, u"update par set "_s + QLatin1String(colunaPar) + u" = :0 where parcod =:1 "_s,
                            QVariantList{novo, m_parceiro});
        adicionar(QLatin1String(item), u"cliente"_s, m_parceiro, v.Atual, novo, sentenca(campo, v.Atual, novo));
    }

    // Names are written to par even when the party is a client, matching LerDadosAtuaisCarta,
    // which reads them from par in both cases.
    void parceiro(const TValorCarta& v, const char* item, const char* coluna, const QString& campo)
    {
        if (!corrigido(v))
            return;
        const QString novo = v.Novo.trimmed();
        ExecutarComando(m_banco, u"update par set "_s + QLatin1String(coluna) + u" = :0 where parcod =:1 "_s,
                        QVariantList{novo, m_parceiro});
        adicionar(QLatin1String(item), u"cliente"_s, m_parceiro, v.Atual, novo, sentenca(campo, v.Atual, novo));
    }

    void cabecalho()
    {
        destinatario(m_carta.Endereco, "ENDERECO_DESTINATARIO", "cliruaent", "parrua", u"Endereço do destinatário"_s);
        destinatario(m_carta.Bairro, "BAIRRO_DESTINATARIO", "clibaient", "parbai", u"Bairro do destinatário"_s);
        destinatario(m_carta.CEP, "CEP_DESTINATARIO", "clicepent", "parcep", u"CEP do destinatário"_s);
        destinatario(m_carta.Fone, "FONE_DESTINATARIO", "clifoneent", "parfone", u"Fone do destinatário"_s);
        // A freight type chosen is a correction even when it is the current one.
        if (!m_carta.FreteNovo.isEmpty()) {
            // Reduced to one letter: a text starting with capital C is stored as "C", any other as
            // "F".
            const QString novo = m_carta.FreteNovo.left(1) == u"C"_s ? u"C"_s : u"F"_s;
            const QString anterior = m_carta.FreteAtual.left(1);
            ExecutarComando(m_banco, m_tabelas.Frete, QVariantList{novo, m_carta.Codigo});
            adicionar(u"TIPO_FRETE"_s, u"nf"_s, m_carta.Codigo, anterior, novo,
                      sentenca(u"Tipo de Frete"_s, anterior, novo));
        }
        parceiro(m_carta.Razao, "RAZAO", "pardes", u"Razão Social"_s);
        parceiro(m_carta.Fantasia, "FANTASIA", "parfan", u"Fantasia"_s);
        // Unlike the address and names, the observation belongs to the document, so only this
        // document's row changes.
        if (corrigido(m_carta.Observacao)) {
            const QString novo = m_carta.Observacao.Novo.trimmed();
            ExecutarComando(m_banco, m_tabelas.Observacao, QVariantList{novo, m_carta.Codigo});
            adicionar(u"OBS"_s, m_tabelas.DescricaoDocumento, m_carta.Codigo, m_carta.Observacao.Atual, novo,
                      sentenca(u"observação"_s, m_carta.Observacao.Atual, novo));
        }
    }

    void itens()
    {
        const bool nota = m_carta.Documento == TDocumentoCarta::Nota;
        for (const TItemCarta& i : m_carta.Itens) {
            // Puts the line's code before the sentence: "Produto:15. No campo CFOP, onde se lê:
            // 5102 leia-se: 6102".
            const QString prefixo = m_tabelas.RotuloItem + QString::number(i.Codigo) + u". "_s;
            // A new CFOP of 0 or less means the line keeps its present one.
            if (i.CFOPNovo > 0 && i.CFOPNovo != i.CFOPAtual) {
                const QString anterior = QString::number(i.CFOPAtual), novo = QString::number(i.CFOPNovo);
                // For an invoice the packaging is part of the key, because the same product may
                // appear in two packagings with different codes. The list's length has to match
                // the markers of the chosen statement.
                ExecutarComando(m_banco, m_tabelas.CFOPItem,
                                nota ? QVariantList{i.CFOPNovo, m_carta.Codigo, i.Codigo, i.Embalagem}
                                     : QVariantList{i.CFOPNovo, m_carta.Codigo, i.Codigo});
                adicionar(u"CFOP"_s, m_tabelas.DescricaoItem, i.Codigo, anterior, novo,
                          prefixo + sentenca(u"CFOP"_s, anterior, novo));
            }
            // Compared as the codes they are, so a line without a current CST takes one too.
            const QString cst = i.CSTNovo.trimmed();
            // Only invoice lines take a CST; one given for a service is ignored.
            if (nota && !cst.isEmpty() && cst != i.CSTAtual.trimmed()) {
                ExecutarComando(m_banco,
                                u"update nfi set nficstcod = :0 where nfinfcod =:1       and nfiprocod =:2       and "
                                "nfiuvecod =:3 "_s,
                                QVariantList{cst, m_carta.Codigo, i.Codigo, i.Embalagem});
                adicionar(u"CST_ICMS"_s, m_tabelas.DescricaoItem, i.Codigo, i.CSTAtual.trimmed(), cst,
                          prefixo + sentenca(u"CST ICMS"_s, i.CSTAtual.trimmed(), cst));
            }
        }
    }

    // Uses two counters: Codigo comes from a database sequence and identifies the letter among all
    // of them, while Numero counts within the document. With letters 1 to 3 saved the next is 4,
    // and the first is 1 through the coalesce. If nothing was corrected, the letter is still
    // inserted, without lines.
    TCartaGravada numerar()
    {
        m_gravada.Codigo = int(ObterProximoValorSequencia(m_banco, u"nfcce_nfccecod_seq"_s));
        m_gravada.Numero = AbrirConsultaValor(m_banco, m_tabelas.Numero, m_carta.Codigo).toInt();
        ExecutarComando(m_banco,
                        u"insert into nfcce (nfccecod, "_s + m_tabelas.ColunaLetra +
                            u", nfccecadusuparcod, nfccecadhorario, nfcceseq) values (:0, :1, :2, localtimestamp(0), :3)"_s,
                        QVariantList{m_gravada.Codigo, m_carta.Codigo, m_carta.Usuario, m_gravada.Numero});
        // Each line carries the letter's code drawn above, so the letter's own row goes in first.
        for (const TLinhaCarta& l : m_gravada.Linhas)
            ExecutarComando(m_banco,
                            u"insert into nfccei (nfcceinfccecod, nfcceiseq, nfcceiitem, nfcceiitemcod, nfcceiitemdes, "
                            "nfcceivaloranterior, nfcceivaloratual, nfcceidescricao) values (:0, :1, :2, :3, :4, :5, :6, "
                            ":7)"_s,
                            QVariantList{m_gravada.Codigo, l.Sequencia, l.Item, l.ItemCod, l.ItemDes, l.Anterior,
                                         l.Atual, l.Descricao});
        return m_gravada;
    }

    TDatabase& m_banco;
    const TCartaCorrecao& m_carta;
    const TTabelasDocumento& m_tabelas;
    int m_parceiro = 0;
    // True when the recipient has a cli row; delivery data then goes there instead of to par.
    bool m_cliente = false;
    TCartaGravada m_gravada;
};

} // namespace

TCartaGravada GravarCartaCorrecao(TDatabase& Banco, const TCartaCorrecao& Carta)
{
    // The whole save has to stay inside this one call: a "for update" lock lasts only until its
    // transaction ends, and numbering depends on it.
    return TControleTransacao::Executar(Banco, [&] { return TGravacaoCarta(Banco, Carta).Gravar(); });
}

QList<TLinhaCarta> LinhasUltimaCarta(TDatabase& Banco, TDocumentoCarta Documento, int Codigo)
{
    const QString coluna = Tabelas(Documento).ColunaLetra;
    // The inner select picks the letter with the highest number for the document. If there is none
    // it yields null, nothing matches and the list comes back empty.
    TQuery q(u"select nfcceiseq, nfcceiitem, nfcceiitemdes, nfcceiitemcod, nfcceivaloranterior, nfcceivaloratual, "
             "nfcceidescricao from nfccei where nfcceinfccecod = (select nfccecod from nfcce where "_s +
             coluna + u" = :0 order by nfcceseq desc limit 1) order by nfcceiseq"_s);
    q.SetDatabase(&Banco);
    q.Open(Codigo);
    QList<TLinhaCarta> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        TLinhaCarta l;
        // Fields are read by position, so they have to follow the order of the select.
        l.Sequencia = q.Fields(0).AsInteger();
        l.Item = q.Fields(1).AsString().trimmed();
        l.ItemDes = q.Fields(2).AsString().trimmed();
        l.ItemCod = q.Fields(3).AsInteger();
        l.Anterior = q.Fields(4).AsString();
        l.Atual = q.Fields(5).AsString();
        l.Descricao = q.Fields(6).AsString();
        linhas << l;
    }
    return linhas;
}

TDadosAtuaisCarta LerDadosAtuaisCarta(TDatabase& Banco, TDocumentoCarta Documento, int Codigo)
{
    // A client's delivery data, any other party's own.
    static const QString entrega = u"case when cliparcod is null then parrua else cliruaent end, "
                                   "case when cliparcod is null then parbai else clibaient end, "
                                   "case when cliparcod is null then parcep else clicepent end, "
                                   "case when cliparcod is null then parfone else clifoneent end, pardes, parfan, "_s;
    // Both selects return the same nine columns in the same order, so the positions below serve
    // either kind. The join to par is inner: a document without its party counts as not found. A
    // cancelled service order is still read here, though Gravar refuses it.
    const QString sql = Documento == TDocumentoCarta::Nota
                            ? u"select nfcod, "_s + entrega +
                                  u"nfobs, nftipofrete from nf join par on parcod = nfparcod left join cli on cliparcod "
                                  "= nfparcod where nfcod = :0"_s
                            : u"select servcod, "_s + entrega +
                                  u"servobs, servtipofrete from serv join par on parcod = servcliparcod left join cli on "
                                  "cliparcod = servcliparcod where servcod = :0"_s;
    const QVariantList r = AbrirConsultaValor(Banco, sql, Codigo).toList();
    TDadosAtuaisCarta d;
    // value() gives an empty variant past the end of the list, so an empty result converts to 0
    // and leaves the other members at their defaults.
    d.Encontrado = r.value(0).toInt() > 0;
    if (!d.Encontrado)
        return d;
    d.Endereco = r.value(1).toString().trimmed();
    d.Bairro = r.value(2).toString().trimmed();
    d.CEP = r.value(3).toString().trimmed();
    d.Fone = r.value(4).toString().trimmed();
    d.Razao = r.value(5).toString().trimmed();
    d.Fantasia = r.value(6).toString().trimmed();
    // Kept with its outer spaces, unlike the others; corrigido trims both sides, so they do not
    // register as a correction.
    d.Observacao = r.value(7).toString();
    // Anything but "C", null included, reads as "F", the same two letters that the saving step
    // writes.
    d.Frete = r.value(8).toString().trimmed() == u"C"_s ? u"C"_s : u"F"_s;
    return d;
}

} // namespace tavoren
