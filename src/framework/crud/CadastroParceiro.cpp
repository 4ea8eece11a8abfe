/*
 * Keeps a party's row in par and the optional row of its role in step, and saves both with their
 * details in one transaction. Inserting, editing and cancelling in QueryPar drive the role dataset
 * through the after-insert, after-edit and after-cancel handlers. gravar posts the party first,
 * because AntesGravarParceiro runs before that post and draws the code, which the role and the
 * details then take. CommitUpdates follows only after the transaction has succeeded. Deleting a
 * register removes the role row, while the party row stays.
 */
#include "CadastroParceiro.h"

#include "EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <utility>

namespace tavoren {

void IniciarParceiroNovo(TDataSet& Par)
{
    TField& doc = Par[u"parcnpjcpf"];
    doc.FocusControl();
    doc.SetEditMask(QString());
    // Code 0 means not drawn yet: AntesGravarParceiro takes a number from the sequence only while
    // it is 0.
    Par[u"parcod"].SetAsInteger(0);
    Par[u"parsit"].SetAsString(QStringLiteral("A"));
}

void PapelAcompanhaParceiro(TDataSet* Papel, TDataSetState Estado)
{
    if (!Papel || !Papel->Active())
        return;
    // The tests leave a role row alone when it is already in the wanted state, so what was typed
    // in it stays. A state other than insert or edit cancels the role's edit.
    switch (Estado) {
    case TDataSetState::dsInsert:
        if (Papel->State() != TDataSetState::dsInsert)
            Papel->Insert();
        break;
    case TDataSetState::dsEdit:
        if (!Papel->IsEditing())
            Papel->Edit();
        break;
    default:
        Papel->Cancel();
        break;
    }
}

// Locks the document only when a saved party is being edited and its number is valid. A row posted
// but not yet applied still counts as new, and an invalid stored number stays open for correction.
bool DocumentoParceiroProtegido(const TDataSet& Par, const TField& Documento,
                                const std::function<bool(const QString&)>& DocumentoValido)
{
    return Par.State() == TDataSetState::dsEdit && Par.UpdateStatus() != TUpdateStatus::usInserted
           && DocumentoValido(Documento.AsString());
}

QString SQLParceiroPorCodigo() { return QStringLiteral("select * from par where parcod = :0"); }

// Papel is taken from the member PapelParceiro, since the parameter papel has been moved from by
// then; PapelParceiro must therefore be declared before Papel in the class. The Required() marks
// are a default that DefinirObrigatorios can replace.
TCadastroParceiro::TCadastroParceiro(TPapelParceiro papel, QObject* parent)
    : QObject(parent),
      USPar(TUpdateSQL::Table(QStringLiteral("par"), {QStringLiteral("parcod")})),
      QueryPar(
          SQLParceiroPorCodigo(),
          {TFieldDef("parcod").DisplayLabel(QStringLiteral("Código")).DisplayFormat(QStringLiteral("00000000")),
           TFieldDef("parcnpjcpf").DisplayLabel(QStringLiteral("C.N.P.J./C.P.F.")).Size(18).Required(),
           TFieldDef("parierg").DisplayLabel(QStringLiteral("I.E./R.G.")).Size(20).Required(),
           TFieldDef("pariest").DisplayLabel(QStringLiteral("Inscrição Estadual ST")).Size(20),
           TFieldDef("pardes").DisplayLabel(QStringLiteral("Razão / Nome")).Size(80).Required(),
           TFieldDef("parfan").DisplayLabel(QStringLiteral("Nome Fantasia")).Size(80).Required(),
           TFieldDef("parrua").DisplayLabel(QStringLiteral("Endereço")).Size(60).Required(),
           TFieldDef("parbai").DisplayLabel(QStringLiteral("Bairro")).Size(60).Required(),
           TFieldDef("parmuncod").DisplayLabel(QStringLiteral("Município")).EditFormat(QStringLiteral("000000"))
               .Required(),
           TFieldDef("parcep").DisplayLabel(QStringLiteral("CEP")).Size(10).EditMask(QStringLiteral("00.000-000;0;_"))
               .Required(),
           TFieldDef("parfone").DisplayLabel(QStringLiteral("Fone")).Size(15).Required(),
           TFieldDef("parfax").DisplayLabel(QStringLiteral("Fax")).Size(15),
           TFieldDef("parcel").DisplayLabel(QStringLiteral("Celular")).Size(15),
           TFieldDef("paremail").DisplayLabel(QStringLiteral("E-mail")).Size(254),
           TFieldDef("parwww").DisplayLabel(QStringLiteral("Site")).Size(50),
           TFieldDef("pardcad").DisplayLabel(QStringLiteral("Data de Cadastro")),
           TFieldDef("pardua").DisplayLabel(QStringLiteral("Data da Ultima Alteração")),
           TFieldDef("parsit").DisplayLabel(QStringLiteral("Situação")).Size(1).FixedChar(),
           TFieldDef("pardianasc"), TFieldDef("parmesnasc"), TFieldDef("paranonasc"),
           TFieldDef("parrg").DisplayLabel(QStringLiteral("RG")).Size(254),
           TFieldDef("parrgorg").DisplayLabel(QStringLiteral("Órgão Emissor")).Size(254),
           TFieldDef("parrguf").DisplayLabel(QStringLiteral("UF do RG")).Size(254),
           TFieldDef("parrgdemi").DisplayLabel(QStringLiteral("Emissão do RG")),
           TFieldDef("pardddfone").DisplayLabel(QStringLiteral("DDD")).Size(10).Required(),
           TFieldDef("pardddfax").DisplayLabel(QStringLiteral("DDD Fax")).Size(10),
           TFieldDef("pardddcel").DisplayLabel(QStringLiteral("DDD Celular")).Size(10),
           TFieldDef("parim").DisplayLabel(QStringLiteral("Inscr.Mun")).Size(254),
           TFieldDef("parpaiscod").DisplayLabel(QStringLiteral("País")).Required(),
           TFieldDef("parcontricms").DisplayLabel(QStringLiteral("Contribuinte ICMS")).Size(1).FixedChar(),
           TFieldDef("parconsfinal").DisplayLabel(QStringLiteral("Consumidor Final")).Size(1).FixedChar(),
           TFieldDef("par_dt_abertura_sefaz").DisplayLabel(QStringLiteral("Dt.Abertura SEFAZ")),
           TFieldDef("parusaexportdexion").DisplayLabel(QStringLiteral("Usa Export. Dexion")).Size(1).FixedChar(),
           TFieldDef("parnro").DisplayLabel(QStringLiteral("Número")).Size(10).FixedChar(),
           TFieldDef("par_inscr_produtor").DisplayLabel(QStringLiteral("Inscr. Produtor")).Size(30)},
          &USPar),
      DsPar(&QueryPar, /*autoEdit*/ false),
      PapelParceiro(std::move(papel)),
      Papel(PapelParceiro.DataSet)
{
    SituacaoEscolhida = PapelParceiro.SituacaoEscolhida;
    SemNomeFantasia = PapelParceiro.SemNomeFantasia;
    QueryPar.Name = QStringLiteral("QueryPar");
    // Post only changes memory; the database is written at ApplyUpdates, which lets gravar send
    // party, role and details in one transaction.
    QueryPar.SetCachedUpdates(true);
    LigarEventosParceiro(*this);
    QueryPar.BeforeDelete = [this](TDataSet& ds) { QueryParBeforeDelete(ds); };
}

// ---- operations -------------------------------------------------------------------------------------------

void TCadastroParceiro::Abrir(int codigo)
{
    QueryPar.Close();
    if (Papel)
        Papel->Close();
    QueryPar.Open(codigo);
    // A TQuery role takes the code as its parameter; another kind of dataset is opened as it is
    // and must find its row by itself.
    if (auto* q = dynamic_cast<TQuery*>(Papel))
        q->Open(codigo);
    else if (Papel)
        Papel->Open();
}

void TCadastroParceiro::Novo()
{
    QueryPar[u"parcnpjcpf"].SetEditMask(QString());
    QueryPar.Insert();
}

void TCadastroParceiro::Alterar() { QueryPar.Edit(); }

void TCadastroParceiro::Cancelar()
{
    // Cancelling the party also cancels the role through QueryParAfterCancel; the second branch is
    // for a role edited while the party is not.
    if (QueryPar.IsEditing())
        QueryPar.Cancel();
    else if (Papel && Papel->IsEditing())
        Papel->Cancel();
}

void TCadastroParceiro::DefinirObrigatorios(const QList<QPair<QString, QString>>& Campos)
{
    // Clears the constructor's marks first: a field absent from Campos is no longer required. An
    // empty label keeps the current one.
    for (int i = 0; i < QueryPar.FieldCount(); ++i)
        QueryPar.Fields(i).SetRequired(false);
    for (const auto& [campo, rotulo] : Campos) {
        TField& f = QueryPar[campo];
        f.SetRequired(true);
        if (!rotulo.isEmpty())
            f.SetDisplayLabel(rotulo);
    }
}

bool TCadastroParceiro::Gravar(const QList<TDetalhe>& Detalhes)
{
    TGravacao g;
    g.Detalhes = Detalhes;
    // Goes ahead even when neither party nor role is being edited, so details alone can be saved;
    // the role is not read again afterwards.
    return gravar(g, false);
}

bool TCadastroParceiro::Gravar(const TGravacao& Gravacao)
{
    if (!QueryPar.IsEditing() && !(Papel && Papel->IsEditing()))
        return false;
    return gravar(Gravacao, true);
}

bool TCadastroParceiro::gravar(const TGravacao& g, bool recarregar)
{
    bool postado = false;
    try {
        if (g.Antes)
            g.Antes();
        // Must be read before any Post, which ends the insert state. The usInserted test covers a
        // second try after a failed save: the row is then in edit, yet still absent from the
        // database. Without an open role the party itself decides.
        const bool novoPapel = Papel && Papel->Active()
                                   ? Papel->State() == TDataSetState::dsInsert
                                         || Papel->UpdateStatus() == TUpdateStatus::usInserted
                                   : ParceiroNovo(QueryPar);
        if (QueryPar.IsEditing())
            QueryPar.Post();
        postado = true;
        // Read only after the Post, whose before-post rules may have drawn the code.
        const int codigo = QueryPar[u"parcod"].AsInteger();
        // The role row (posted with the party or now) names the party's code, drawn by the party's save rules.
        if (Papel && Papel->Active() && !Papel->IsEmpty()) {
            // A new party's role may have been posted with 0; if the party got 1234, the row is
            // reopened and posted with 1234. A role that already names the code and is not being
            // edited is left untouched.
            TField& chave = (*Papel)[PapelParceiro.Chave];
            if (Papel->IsEditing() || chave.AsInteger() != codigo) {
                if (!Papel->IsEditing())
                    Papel->Edit();
                chave.SetAsInteger(codigo);
                Papel->Post();
            }
        }
        for (const TDetalhe& d : g.Detalhes)
            if (d.DataSet->IsEditing())
                d.DataSet->Post();
        // The wait notice lives until the try block is left; on an error it is destroyed before
        // the handler shows its message.
        std::optional<TAguarde> aguarde;
        if (g.Aguarde)
            aguarde.emplace(2);
        TControleTransacao::Executar(this, [&] {
            QueryPar.ApplyUpdates();
            if (Papel && Papel->Active())
                Papel->ApplyUpdates();
            // The role's steps see a new role row as an inclusion, of a new party or of an existing one.
            if (PapelParceiro.AposGravar)
                PapelParceiro.AposGravar(novoPapel, codigo);
            for (const TDetalhe& d : g.Detalhes)
                if (d.DataSet->Active())
                    AplicarDetalheChaveMestre(*d.DataSet, QueryPar[u"parcod"], (*d.DataSet)[d.Chave]);
            // Part of the transaction, so a save that is undone does not free the row for another
            // station; Confirmar follows only once the transaction has succeeded.
            if (m_marca)
                m_marca->LiberarNaGravacao();
        });
        if (m_marca)
            m_marca->Confirmar();
        // Pending changes are settled in memory only now. After a failed transaction they are
        // still pending, and the next save sends them again.
        QueryPar.CommitUpdates();
        if (Papel)
            Papel->CommitUpdates();
        for (const TDetalhe& d : g.Detalhes)
            d.DataSet->CommitUpdates();
        if (g.Depois)
            g.Depois(codigo);
        if (auto* q = dynamic_cast<TQuery*>(Papel); recarregar && q) {
            q->Close();
            q->Open(codigo);
        }
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, Paginas);
        return false;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        // Nothing reached the database: the party goes back to edit as typed, to be saved again.
        if (postado && QueryPar.Active() && !QueryPar.IsEditing())
            QueryPar.Edit();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    return true;
}

// ---- the register's toolbar -------------------------------------------------------------------------------

int TCadastroParceiro::Codigo() const
{
    // The current code is the role's, not the party's: a party without this role gives 0, and
    // AlterarRegistro and ExcluirRegistro then do nothing.
    return Papel && Papel->Active() && !Papel->IsEmpty() ? (*Papel)[PapelParceiro.Chave].AsInteger() : 0;
}

void TCadastroParceiro::AcompanharPapel(int codigo)
{
    // A role row that moves during an edit must not reopen the party and lose what was typed.
    if (QueryPar.IsEditing())
        return;
    QueryPar.Close();
    QueryPar.Open(codigo);
    if (QueryPar.IsEmpty() && QueryPar.AfterScroll)
        QueryPar.AfterScroll(QueryPar);
}

void TCadastroParceiro::UsarMarca(const QString& Tipo, const QString& RecusaAlteracao, const QString& RecusaExclusao)
{
    m_marca.emplace(Tipo);
    m_recusaAlteracao = RecusaAlteracao;
    m_recusaExclusao = RecusaExclusao;
}

void TCadastroParceiro::LiberarMarca()
{
    if (m_marca)
        m_marca->Liberar();
}

bool TCadastroParceiro::AlterarRegistro()
{
    const int codigo = Codigo();
    // A code above 0 also proves that Papel is not null, so it can be used without a test.
    if (codigo <= 0 || Papel->IsEditing())
        return false;
    // Test and mark in one statement: two stations cannot both take the row; a deleted one is left alone.
    if (m_marca && !m_marca->MarcarOuAvisar(codigo, m_recusaAlteracao))
        return false;
    Alterar();
    return true;
}

bool TCadastroParceiro::ExcluirRegistro(const TExclusao& Exclusao)
{
    const int codigo = Codigo();
    if (codigo <= 0 || Papel->IsEditing())
        return false;
    // Refusals come before the question, so nobody confirms a deletion that is then denied; once a
    // guard refuses, the mark is not tested.
    if (ExclusaoRecusada(Exclusao.Guardas, Exclusao.Tipo, Exclusao.TodasGuardas)
        || (m_marca && m_marca->EmAlteracao(codigo, m_recusaExclusao)))
        return false;
    try {
        if (!ConfirmarExcluirRegistro(*Papel, QueryPar[u"pardes"].AsString(), Exclusao.OQue))
            return false;
        // The role row and what goes with it, in one transaction; the party stays.
        TControleTransacao::Executar(this, [&] {
            if (Exclusao.Antes)
                Exclusao.Antes(codigo);
            Papel->ApplyUpdates();
        });
        Papel->CommitUpdates();
        Abrir(0);
        return true;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // Reading the row again discards the pending deletion, which a later ApplyUpdates would
        // otherwise send.
        Abrir(codigo);
        return false;
    }
}

// ---- handlers ---------------------------------------------------------------------------------------------

void TCadastroParceiro::QueryParNewRecord(TDataSet& DataSet) { IniciarParceiroNovo(DataSet); }

void TCadastroParceiro::QueryParAfterInsert(TDataSet&) { PapelAcompanhaParceiro(Papel, TDataSetState::dsInsert); }

void TCadastroParceiro::QueryParAfterEdit(TDataSet&) { PapelAcompanhaParceiro(Papel, TDataSetState::dsEdit); }

void TCadastroParceiro::QueryParAfterCancel(TDataSet&)
{
    PapelAcompanhaParceiro(Papel, TDataSetState::dsBrowse);
    LiberarMarca();
}

void TCadastroParceiro::QueryParAfterScroll(TDataSet& DataSet) { AjustarMascaraCPFCNPJ(DataSet[u"parcnpjcpf"]); }

void TCadastroParceiro::QueryParparcnpjcpfValidate(TField& Sender)
{
    const QString v = Sender.AsString();
    // An empty number is not checked here, and "*" stands for a party without a document; the mask
    // is removed for it because places meant for digits would not take the asterisk.
    if (Sender.IsNull() || v.isEmpty() || v == QLatin1String("*")) {
        if (v == QLatin1String("*"))
            Sender.SetEditMask(QString());
        return;
    }
    ValidarCNPJCPFCadastro(DsPar, &PapelParceiro);
}

void TCadastroParceiro::DsParStateChange(TDataSource& Sender)
{
    TDataSet* ds = Sender.DataSet();
    if (!ds || !ds->Active())
        return;
    TField& doc = (*ds)[u"parcnpjcpf"];
    // Decided when the state changes, not while typing: correcting an invalid number to a valid
    // one does not lock the field halfway. Back in browse the lock is lifted.
    doc.SetReadOnly(DocumentoParceiroProtegido(*ds, doc, [](const QString& d) { return ValidarCPFCNPJ(d, u'A'); }));
}

void TCadastroParceiro::QueryParBeforePost(TDataSet& DataSet) { AntesGravarParceiro(DataSet, *this); }

void TCadastroParceiro::QueryParBeforeDelete(TDataSet&)
{
    throw EDatabaseError(QStringLiteral("Exclusão Rejeitada. Não é possível excluir um parceiro!"));
}

// ---- the party's save rules -------------------------------------------------------------------------------

bool ParceiroNovo(const TDataSet& Par)
{
    return Par.State() == TDataSetState::dsInsert || Par.UpdateStatus() == TUpdateStatus::usInserted;
}

bool AntesGravarParceiro(TDataSet& DataSet, const TRegrasParceiro& Regras)
{
    const bool inclusao = ParceiroNovo(DataSet);
    TField& doc = DataSet[u"parcnpjcpf"];
    TField& ie = DataSet[u"parierg"];
    // The column holds digits only: a number typed with its punctuation (also while correcting an invalid one
    // of a saved party) is reduced. The number was checked when typed; the reduced one is not checked again.
    const bool semDocumento = doc.AsString() == QLatin1String("*");
    if (!semDocumento && !doc.ReadOnly()) {
        // For example, 000.111.222-33 becomes 00011122233. A protected document is read-only and
        // keeps its stored form.
        const QString digitos = ExtrairDigitos(doc.AsString());
        if (digitos != doc.AsString()) {
            // OnValidate is taken off while the digits are set and put back on both ways out; if
            // it were lost after an error, numbers typed later would go unchecked.
            auto validar = std::exchange(doc.OnValidate, nullptr);
            try {
                doc.SetAsString(digitos);
            } catch (...) {
                doc.OnValidate = std::move(validar);
                throw;
            }
            doc.OnValidate = std::move(validar);
        }
    }

    if (Regras.RegrasDocumento)
        Regras.RegrasDocumento(DataSet, inclusao);

    // When numbers may repeat, number plus state registration must be unique. The test "parcod <>
    // :2" leaves out the party itself; a new one still has 0 and is compared with the whole table.
    if (!semDocumento && ConfSim(QStringLiteral("conf_permite_cpf_repetido"))) {
        if (ie.AsString().trimmed().isEmpty())
            throw TExcecaoDataSet(QStringLiteral("Preencha a Inscrição Estadual."), &ie);
        if (ExisteRegistro(QStringLiteral("select parcod from par where parcnpjcpf =:0 and parierg = :1 and parcod <> :2"),
                           QVariantList{doc.AsString(), ie.AsString(), DataSet[u"parcod"].AsInteger()}))
            throw TExcecaoDataSet(
                QStringLiteral("Já existe um Parceiro com mesmo CNPJ/CPF e mesma Inscrição Estadual Informada."), &ie);
    }

    const QDateTime agora = ObterDataHoraServidor();
    DataSet[u"pardua"].SetAsDateTime(agora);
    // A new party is registered at the instant of its first save, whatever the record held.
    if (inclusao)
        DataSet[u"pardcad"].SetAsDateTime(agora);

    if (Regras.SituacaoEscolhida) {
        // 0 is active and 1 inactive; another value, such as -1, leaves parsit as it is.
        const int s = Regras.SituacaoEscolhida();
        if (s == 0)
            DataSet[u"parsit"].SetAsString(QStringLiteral("A"));
        else if (s == 1)
            DataSet[u"parsit"].SetAsString(QStringLiteral("I"));
    }

    // Has to come before ValidarCamposObrigatorios, as parfan can be a required field.
    if (Regras.SemNomeFantasia)
        DataSet[u"parfan"].SetAsString(DataSet[u"pardes"].AsString());

    if (Regras.ExigirContribuinteICMS && DataSet[u"parcontricms"].AsString().trimmed().isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Informe se o cliente é contribuinte de ICMS."), &DataSet[u"parcontricms"]);

    TField& mun = DataSet[u"parmuncod"];
    // The code must exist, and so must the one in the text on screen, which may differ from the
    // field's: "abc" typed over a valid code is refused. A null code passes here and is left to
    // the required-field check.
    bool munOk = !mun.IsNull() && Lookups::Municipio.Existe(mun.AsInteger());
    if (munOk && Regras.TextoMunicipio) {
        bool numero = false;
        const int digitado = Regras.TextoMunicipio().trimmed().toInt(&numero);
        munOk = numero && Lookups::Municipio.Existe(digitado);
    }
    if (!munOk && !mun.IsNull())
        throw TExcecaoDataSet(QStringLiteral("Não foi encontrado um município com o código informado."), &mun);

    ValidarCamposObrigatorios(DataSet);

    if (Regras.RegrasPapel)
        Regras.RegrasPapel(DataSet, inclusao);

    TField& codigo = DataSet[u"parcod"];
    // Drawn last, so a save refused by a rule above uses up no number. A second try after a failed
    // transaction finds the code already set and keeps it.
    if (inclusao && codigo.AsInteger() == 0) {
        int novo = AbrirConsultaValor(QStringLiteral("select nextval('seq_par')")).toInt();
        if (Regras.DigitosSempre || ConfSim(QStringLiteral("conf_usa_dv_kuo_par")))
            novo = AcrescentarDigitosModulo11(novo);
        codigo.SetAsInteger(novo);
    }
    return inclusao;
}

} // namespace tavoren
