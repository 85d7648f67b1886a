// The store of user constants and variables: publication as global quantities, check
// against the references, value containers, refresh at each pass and update of constants.

#include <iostream>
#include <sstream>
#include <string>

#include "elements/Element.h"
#include "enums/Ddl_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"
#include "quantities/Grandeur_scalaire.h"
#include "user_variables/VariablesExporter.h"

namespace {

// Identifier of a published variable following a time instant; -1 for none of the three.
EnumTypeQuelconque IdentParTemps(Enum_dure t, bool& ok)
{
  // ok is set on both paths, whatever the caller put in it.
  ok = true;
  switch (t)
  {
    case TEMPS_0: return GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_0;
    case TEMPS_t: return GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_T;
    case TEMPS_tdt: return GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_TDT;
  }
  // Reached when t matches none of the three labels. Callers must test ok before they use the
  // returned identifier, because RIEN_TYPEQUELCONQUE is an ordinary value of the enumeration.
  ok = false;
  return RIEN_TYPEQUELCONQUE;
}

// Stops the run when the name is already in the global table. Variables go through this check
// before they are added, whereas constants are allowed to replace an earlier value.
void VerifAbsente(const std::string& nom)
{
  KV_VERIF(ParaGlob::param->GrandeurGlobal(nom) == nullptr,
           "\n *** pb dans dans la def de la variable utilisateur globale  "
               << nom << " elle existe deja  !! , ce n'est pas normal "
               << "\n VariablesExporter::Insert_VarUtilisateur_dans_globale(..." << std::endl);
}

void InsertDdl(const std::string& nom, Enum_dure t)
{
  VerifAbsente(nom);
  bool ok = true;
  const EnumTypeQuelconque id = IdentParTemps(t, ok);
  KV_VERIF(ok, "\nErreur : valeur incorrecte du temps pour une variable ddl globale !\n"
                   << "\n VariablesExporter::Insert_VarUtilisateur_dans_globale(... \n");
  // The variable is published with the value 0 as a single double. RenseigneVarUtilisateur later
  // writes the real value into this entry, which must therefore exist beforehand.
  TypeQuelconque tq(id, NU_DDL, Grandeur_scalaire_double(0.));
  ParaGlob::param->Ajout_grandeur_consultable(&tq, nom);
}

int NumMail(const LesMaillages& lesMail, const std::string& nom_mail)
{
  // Meshes are numbered from 1, and a variable that names no mesh belongs to mesh 1.
  return nom_mail.empty() ? 1 : lesMail.NumMaillage(nom_mail);
}

const Reference& RefDe(const LesReferences& lesRef, const std::string& ref, const std::string& nom_mail)
{
  // An absent mesh name is passed as a null pointer, not as an empty string. This must stay
  // consistent with NumMail, since Numero and NumMail together designate one node or element.
  return lesRef.Trouve(ref, nom_mail.empty() ? nullptr : &nom_mail);
}

// Checks that a variable's reference holds exactly one node (noeud) or one element.
template <class V>
void VerifRef(const V& v, const LesReferences& lesRef, bool noeud, const char* pas_element)
{
  const Reference& r = RefDe(lesRef, v.Ref_const(), v.Nom_mail_const());
  // Indic tells the two sorts of reference apart: 1 for nodes, 2 for elements. The sort is tested
  // before the cast to ReferenceNE because static_cast makes no check of its own.
  const int indic = noeud ? 1 : 2;
  bool bon = true;
  if (r.Indic() != indic)
  {
    std::cout << "\n *** erreur la variable utilisateur " << v.Nom_var_const()
              << (noeud ? " n'est pas associee a une reference de noeud " : pas_element);
    bon = false;
  }
  else
  {
    const int n = static_cast<const ReferenceNE&>(r).Taille();
    // One variable holds one value, so an empty reference is refused as well as one with several
    // numbers. With n = 3 the message quotes 3 and the run ends below.
    if (n != 1)
    {
      std::cout << "\n *** erreur la variable utilisateur " << v.Nom_var_const();
      if (noeud)
        std::cout << " est  associee a une reference qui  comporte " << n
                  << " noeud(s) alors qu'il ne faut qu'un seul noeud !";
      else
        std::cout << " est  associee a une reference qui comporte " << n
                  << " element(s) alors qu'il ne faut qu'un seul element !";
      bon = false;
    }
  }
  // Both kinds of error end here, so the advice and the optional display of the record are printed
  // once, after the specific message.
  if (!bon)
  {
    std::cout << " revoir la mise en donnees ! ";
    if (ParaGlob::NiveauImpression() > 1)
      v.Affiche();
    Sortie(1);
  }
}

// First number of a variable's reference.
template <class V>
int Numero(const V& v, const LesReferences& lesRef)
{
  // Takes the number at rank 1, the first one. The cast and the rank rely on VerifRef having
  // accepted the variable: right sort of reference and exactly one number.
  return static_cast<const ReferenceNE&>(RefDe(lesRef, v.Ref_const(), v.Nom_mail_const())).Numero(1);
}

// Combines the mesh number with the number found in the reference. Both are looked up again on
// every call; nothing is cached between two refreshes.
template <class V>
Noeud& NoeudDe(const V& v, LesMaillages& lesMail, const LesReferences& lesRef)
{
  return lesMail.Noeud_LesMaille(NumMail(lesMail, v.Nom_mail_const()), Numero(v, lesRef));
}

// Element counterpart of NoeudDe, with the same rule for a missing mesh name.
template <class V>
Element& ElementDe(const V& v, LesMaillages& lesMail, const LesReferences& lesRef)
{
  return lesMail.Element_LesMaille(NumMail(lesMail, v.Nom_mail_const()), Numero(v, lesRef));
}

void Publie(const std::string& nom, double x)
{
  // Overwrites component 1 of an entry already in the table. The result of the lookup is used
  // directly, so the name must have been inserted before.
  ParaGlob::param->Mise_a_jour_grandeur_consultable(nom)->Grandeur_pointee()->Change_GrandeurNumOrdre(1, x);
}

// Declared noreturn, so callers can test availability and go straight on to read the value without
// an else branch. That promise rests on Sortie not coming back.
template <class V>
[[noreturn]] void NonDisponible(const V& v, const char* texte, const std::string& quoi)
{
  std::cout << "\n *** erreur la variable utilisateur " << v.Nom_var_const() << texte << quoi
            << " n'est pas disponible !!! ";
  if (ParaGlob::NiveauImpression() > 1)
    v.Affiche();
  Sortie(1);
}

// Fills the containers of one kind of element quantities from the quantities that the
// elements of each mesh offer.
template <class V>
void PrepareConteneurs(const List_io<V>& vars, List_io<TypeQuelconque>& conteneurs,
                       const Tableau<List_io<TypeQuelconque> >& offertes, const LesMaillages& lesMail)
{
  // Emptied first, so that the list ends up with exactly one container per variable, in the order
  // of vars. RenseigneVarUtilisateur walks the two lists side by side and relies on this.
  conteneurs.clear();
  for (const V& v : vars)
  {
    const int nm = NumMail(lesMail, v.Nom_mail_const());
    // Built from the identifier alone, as a key for the comparison with the quantities on offer.
    const TypeQuelconque cherche(v.Quelc_const());
    bool trouve = false;
    for (const TypeQuelconque& tq : offertes(nm))
      if (tq == cherche)
      {
        // The first match is taken and the search stops. Without the break, two matching offers
        // would add two containers and shift the following variables. Two variables on the same
        // quantity still get one container each: variables A, B, A give three containers.
        conteneurs.push_back(tq);
        trouve = true;
        break;
      }
    // A variable without a container would also break the pairing by position, so the run ends
    // here instead of skipping it.
    if (!trouve)
    {
      std::cout << "\n *** erreur dans l'initialisation de la variable utilisateur " << v.Nom_var_const()
                << " la grandeur associee " << v.Quelc_const().NomPlein() << " n'existe pas !! "
                << "\n VariablesExporter::InitialisationConteneursQuelconques(..." << std::endl;
      v.Affiche();
      Sortie(1);
    }
  }
}

}  // namespace

// Constants go in before variables. A variable that bears the name of a constant is then stopped
// by VerifAbsente; in the reverse order the constant would silently take the variable's place in
// the table.
void VariablesExporter::InsertConstVarUtilisateur_dans_globale()
{
  InsertConstUtilisateur_dans_globale();
  Insert_VarUtilisateur_dans_globale();
}

void VariablesExporter::InsertConstUtilisateur_dans_globale()
{
  ParaGlob& para = *ParaGlob::param;
  auto nom = li_nom.begin();
  // Names and values sit in two parallel lists, and the n-th name belongs to the n-th value. The
  // loop is bounded by li_Q alone, so li_nom must be at least as long.
  for (auto q = li_Q.begin(); q != li_Q.end(); ++q, ++nom)
  {
    const TypeQuelconque* existe = para.GrandeurGlobal(*nom);
    // A constant may be defined again: the old and new values are displayed, then the old entry is
    // removed before the new one is added. existe must not be used after the removal.
    if (existe != nullptr)
    {
      std::cout << "\n warning  *** la constante globale  " << *nom << " a deja ete definie ! =>  ";
      std::cout << *existe->Const_Grandeur_pointee();
      std::cout << "\n on remplace par sa nouvelle valeur: => ";
      std::cout << *q->Const_Grandeur_pointee();
      para.Suppression_grandeur_consultable(*nom);
    }
    // A local copy is handed to the table, so the element kept in li_Q is not the one passed by
    // pointer.
    TypeQuelconque copie(*q);
    para.Ajout_grandeur_consultable(&copie, *nom);
  }
}

void VariablesExporter::InsertCompGrandeurQuelc(const std::string& nom, const TypeQuelconque_enum_etendu& id)
{
  VerifAbsente(nom);
  bool ok = true;
  // These variables store no time of their own; the instant is derived from the quantity's
  // identifier, then mapped as for a degree of freedom.
  const EnumTypeQuelconque ident = IdentParTemps(EnumTypeQuelconqueTemps(id.EnumTQ()), ok);
  KV_VERIF(ok, "\nErreur : valeur incorrecte du temps pour une variable ddl globale !\n"
                   << "\n VariablesExporter::InsertCompGrandeurQuelc(... \n");
  TypeQuelconque tq(ident, NU_DDL, Grandeur_scalaire_double(0.));
  ParaGlob::param->Ajout_grandeur_consultable(&tq, nom);
}

// Creates one global entry per variable, with the value 0. A second call with variables present
// would stop in VerifAbsente, because their names are then already in the table.
void VariablesExporter::Insert_VarUtilisateur_dans_globale()
{
  for (const auto& v : list_noeud_type_ddl)
    InsertDdl(v.Nom_var_const(), v.Temps());
  for (const auto& v : list_noeud_type_ddlEtendu)
  {
    VerifAbsente(v.Nom_var_const());
    // An extended degree carries no time in its record, so it gets a single identifier instead of
    // one of the three chosen by instant.
    TypeQuelconque tq(UN_DDL_ENUM_ETENDUE, NU_DDL, Grandeur_scalaire_double(0.));
    ParaGlob::param->Ajout_grandeur_consultable(&tq, v.Nom_var_const());
  }
  for (const auto& v : list_noeud_type_quelconque)
    InsertCompGrandeurQuelc(v.Nom_var_const(), v.Quelc_const());
  for (const auto& v : list_element_type_ddl)
    InsertDdl(v.Nom_var_const(), v.Temps_const());
  for (const auto& v : list_element_type_particulier)
    InsertCompGrandeurQuelc(v.Nom_var_const(), v.Quelc_const());
  for (const auto& v : list_element_type_evoluee)
    InsertCompGrandeurQuelc(v.Nom_var_const(), v.Quelc_const());
  for (const auto& v : list_face_element_type_quelc)
    InsertCompGrandeurQuelc(v.Nom_var_const(), v.Quelc_const());
  for (const auto& v : list_arete_element_type_quelc)
    InsertCompGrandeurQuelc(v.Nom_var_const(), v.Quelc_const());
  for (const auto& v : list_var_glob_sur_grandeur_globale)
  {
    VerifAbsente(v.Nom_var_const());
    // The entry keeps the name of the global quantity and the component index along with its
    // value. This kind has no reference, which is why Complet_VariablesExporter and the node and
    // element lookups leave it out.
    TypeQuelconque tq(GENERIQUE_UNE_VARIABLE_GLOB_DOUBLE_UTILISATEUR_TDT, NU_DDL,
                      Grandeur_Double_Nommer_indicer(v.Nom_grandeur_globale_const(), 0., v.Indice_const()));
    ParaGlob::param->Ajout_grandeur_consultable(&tq, v.Nom_var_const());
  }
}

// Must run once the references are known and before Numero is used. It returns true whenever it
// returns: a bad reference ends the run inside VerifRef, so the caller has no false case to
// handle.
bool VariablesExporter::Complet_VariablesExporter(const LesReferences& lesRef)
{
  const char* elem = " n'est pas associee a une reference d'element' ";
  for (const auto& v : list_noeud_type_ddl) VerifRef(v, lesRef, true, elem);
  for (const auto& v : list_noeud_type_ddlEtendu) VerifRef(v, lesRef, true, elem);
  for (const auto& v : list_noeud_type_quelconque) VerifRef(v, lesRef, true, elem);
  for (const auto& v : list_element_type_ddl) VerifRef(v, lesRef, false, elem);
  for (const auto& v : list_element_type_particulier) VerifRef(v, lesRef, false, elem);
  for (const auto& v : list_element_type_evoluee) VerifRef(v, lesRef, false, elem);
  for (const auto& v : list_face_element_type_quelc) VerifRef(v, lesRef, false, elem);
  for (const auto& v : list_arete_element_type_quelc)
    VerifRef(v, lesRef, false, " n'est pas associee a une reference d'un element' ");
  return true;
}

void VariablesExporter::InitialisationConteneursQuelconques(LesMaillages& lesMail,
                                                            const List_io<TypeQuelconque>& listeVecGlob,
                                                            const LesReferences& lesRef)
{
  // The preparation is done once. Later calls return at once, so variables added after the first
  // call would get no container.
  if (initiaConteneurQuelconque == 1)
    return;
  // The elements are asked for the quantities they offer only when a variable needs them.
  if (!list_element_type_particulier.empty() || !list_element_type_evoluee.empty())
  {
    // One query serves both the particular and the evolved quantities. The result is indexed by
    // mesh number, which is how PrepareConteneurs reads it.
    const Tableau<List_io<TypeQuelconque> > particulieres = lesMail.Les_type_de_donnees_particulieres_par_element(true);
    PrepareConteneurs(list_element_type_particulier, list_quelc_element_type_particulier, particulieres, lesMail);
    PrepareConteneurs(list_element_type_evoluee, list_quelc_element_type_evoluee, particulieres, lesMail);
  }
  // Faces and edges have their own lists of offered quantities, so a name valid on an element may
  // be refused here.
  if (!list_face_element_type_quelc.empty())
    PrepareConteneurs(list_face_element_type_quelc, list_quelc_face_element_type_quelc,
                      lesMail.Les_type_de_donnees_evolues_internes_par_face_element(true), lesMail);
  if (!list_arete_element_type_quelc.empty())
    PrepareConteneurs(list_arete_element_type_quelc, list_quelc_arete_element_type_quelc,
                      lesMail.Les_type_de_donnees_evolues_internes_par_arete_element(true), lesMail);
  // For nodes nothing is stored in this class: the matching quantity is added to the node itself,
  // where the refresh reads it. If two variables use the same quantity on the same node, the call
  // is made twice.
  if (!listeVecGlob.empty() && !list_noeud_type_quelconque.empty())
    for (const auto& v : list_noeud_type_quelconque)
      for (const TypeQuelconque& tq : listeVecGlob)
        if (tq.EnuTypeQuelconque() == v.Quelc_const())
          NoeudDe(v, lesMail, lesRef).AjoutUnTypeQuelconque(tq);
  // Set last, after the containers are in place and every variable has found its quantity.
  initiaConteneurQuelconque = 1;
}

// Recomputes the node and element variables and writes them into the global table. The entries
// must have been inserted, the references checked and the containers prepared, since the loops use
// those results without testing them again.
void VariablesExporter::RenseigneVarUtilisateur(LesMaillages& lesMail, const LesReferences& lesRef)
{
  for (const auto& v : list_noeud_type_ddl)
  {
    const Noeud& noe = NoeudDe(v, lesMail, lesRef);
    const Enum_ddl e = v.Enu_const().Enum();
    // The availability test comes before the read, so a missing degree gives a message with the
    // variable's name instead of a query on something the node does not have.
    if (!noe.Existe_ici(e))
      NonDisponible(v, " ne peut pas etre renseignee car le ddl ", v.Enu_const().Nom_plein());
    double x = 0.;
    // Chooses the stored value by instant: initial, start of the step or end of the step. The
    // three cases match those that InsertDdl accepts.
    switch (v.Temps())
    {
      case TEMPS_0: x = noe.Valeur_0(e); break;
      case TEMPS_t: x = noe.Valeur_t(e); break;
      case TEMPS_tdt: x = noe.Valeur_tdt(e); break;
    }
    Publie(v.Nom_var_const(), x);
  }
  for (const auto& v : list_noeud_type_ddlEtendu)
  {
    const Noeud& noe = NoeudDe(v, lesMail, lesRef);
    if (!noe.Existe_ici_ddlEtendu(v.Enu_const()))
      NonDisponible(v, " ne peut pas etre renseignee car le ddl etendu ", v.Enu_const().Nom_plein());
    // The extended degree is read as the node holds it, with no choice of instant.
    Publie(v.Nom_var_const(), noe.DdlEtendue(v.Enu_const()).ConstValeur());
  }
  for (const auto& v : list_noeud_type_quelconque)
  {
    const Noeud& noe = NoeudDe(v, lesMail, lesRef);
    if (!noe.Existe_ici(v.Quelc_const()))
      NonDisponible(v, " ne peut pas etre renseignee car la grandeur ", v.Quelc_const().NomPlein());
    // A quantity may have several components; num_ordre picks the one that becomes the variable's
    // single double.
    Publie(v.Nom_var_const(), noe.Grandeur_quelconque(v.Quelc_const()).GrandeurNumOrdre(v.Num_ordre_const()));
  }
  for (const auto& v : list_element_type_ddl)
  {
    Element& ele = ElementDe(v, lesMail, lesRef);
    List_io<Ddl_enum_etendu> li;
    li.push_back(v.Enu_const());
    // The list holds one degree, so the answer has one useful value, at index 1. Any non-zero flag
    // in the record counts as absolute.
    const Tableau<double> tab = ele.Valeur_a_diff_temps(v.Absolue_const() != 0, v.Temps_const(), li, v.NBpti_const());
    Publie(v.Nom_var_const(), tab(1));
  }
  // q advances in step with the variables: the third variable uses the third container. An
  // iteration that skipped the increment would hand every later variable the wrong quantity.
  auto q = list_quelc_element_type_particulier.begin();
  for (const auto& v : list_element_type_particulier)
  {
    List_io<TypeQuelconque> li;
    li.push_back(*q++);
    // li goes in as the request and comes back filled: the element writes into the container, and
    // the wanted component is read from li.front() just after.
    ElementDe(v, lesMail, lesRef).Grandeur_particuliere(v.Absolue_const() != 0, li, v.NBpti_const());
    Publie(v.Nom_var_const(), li.front().GrandeurNumOrdre(v.Num_ordre_const()));
  }
  // q is set to the start of the evolved list here; going on from the previous loop would leave it
  // at the end of the particular one.
  q = list_quelc_element_type_evoluee.begin();
  for (const auto& v : list_element_type_evoluee)
  {
    List_io<TypeQuelconque> li;
    li.push_back(*q++);
    ElementDe(v, lesMail, lesRef).Grandeur_particuliere(v.Absolue_const() != 0, li, v.NBpti_const());
    Publie(v.Nom_var_const(), li.front().GrandeurNumOrdre(v.Num_ordre_const()));
  }
  // Same scheme as above, with the face number passed before the integration point. The two are
  // integers side by side, so an inversion would compile without complaint.
  q = list_quelc_face_element_type_quelc.begin();
  for (const auto& v : list_face_element_type_quelc)
  {
    List_io<TypeQuelconque> li;
    li.push_back(*q++);
    ElementDe(v, lesMail, lesRef)
        .Grandeur_particuliere_face(v.Absolue_const() != 0, li, v.Num_FA_const(), v.NBpti_const());
    Publie(v.Nom_var_const(), li.front().GrandeurNumOrdre(v.Num_ordre_const()));
  }
  // Edges use their own container list and their own query, but num_FA holds the edge number here.
  q = list_quelc_arete_element_type_quelc.begin();
  for (const auto& v : list_arete_element_type_quelc)
  {
    List_io<TypeQuelconque> li;
    li.push_back(*q++);
    ElementDe(v, lesMail, lesRef)
        .Grandeur_particuliere_arete(v.Absolue_const() != 0, li, v.Num_FA_const(), v.NBpti_const());
    Publie(v.Nom_var_const(), li.front().GrandeurNumOrdre(v.Num_ordre_const()));
  }
}

void VariablesExporter::MiseAjourConstantesUtilisateur(UtilLecture& entreePrinc)
{
  const char* fin = "fin_Mise_A_jour_Constantes_utilisateurs_";
  // When the current line does not hold the keyword, the function returns without consuming
  // anything, so the caller can try the line for another purpose.
  if (entreePrinc.ligne_filtree.find("Mise_A_jour_Constantes_utilisateurs_") == std::string::npos)
    return;
  entreePrinc.NouvelleDonnee();
  // Each turn handles one entry, not one line: "double_ C1 3. double_ C2 4." updates two
  // constants. The end is recognised on the filtered line, so the closing keyword needs a line of
  // its own.
  while (entreePrinc.ligne_filtree.find(fin) == std::string::npos)
  {
    std::string mot;
    *entreePrinc.flot_donnee >> mot;
    std::istream& flot = *entreePrinc.flot_donnee;
    // This is the normal end of a line as well as an error. After "double_ C1 3." the next
    // extraction finds nothing and sets eof; a new line is then loaded and its first word read. A
    // failure without eof is a true read error and throws.
    if (flot.rdstate() != std::ios_base::goodbit)
    {
      if (!flot.eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        entreePrinc.MessageBuffer("** erreur en lecture pour la mise a jour des constantes utilisateur **");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      if (mot != fin)
      {
        entreePrinc.NouvelleDonnee();
        *entreePrinc.flot_donnee >> mot;
      }
    }
    // The word may come from the line just loaded. If it is the closing keyword, neither branch
    // below applies and the loop condition ends the loop.
    if (mot == "double_")
    {
      std::string nom;
      double val = 0.;
      *entreePrinc.flot_donnee >> nom >> val;
      const TypeQuelconque* tq = ParaGlob::param->GrandeurGlobal(nom);
      // An update never creates a constant: the name must already be in the global table,
      // otherwise the run stops.
      KV_VERIF(tq != nullptr, "\n *** erreur dans dans la mise a jour de la constante globale "
                                  << nom << " la variable n'existe pas !! "
                                  << "\n Projet::MiseAjourConstantesUtilisateur(..." << std::endl);
      // Publie writes a double into component 1, so the container is first checked to be present,
      // simple and a scalar double.
      const TypeQuelconque::Grandeur* g = tq->Const_Grandeur_pointee();
      KV_VERIF(g != nullptr && g->Type_structure_grandeurAssocie() == TYPE_SIMPLE &&
                   g->Type_enumGrandeurParticuliere() == PARTICULIER_SCALAIRE_DOUBLE,
               "\n *** pb dans dans la mise a jour de la constante globale "
                   << nom << " le conteneur lu " << mot << " n'est pas d'un type correct !! "
                   << "\n Projet::MiseAjourConstantesUtilisateur(..." << std::endl);
      Publie(nom, val);
    }
    else if (mot != fin)
    {
      // Any word other than double_ or the closing keyword is refused. The exception leaves the
      // reader on the current line, and constants handled before it keep their new values.
      std::cout << "\n erreur de lecture pour la mise a jour de constantes  " << " on a lu " << mot << " ??? ";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n Projet::MiseAjourConstantesUtilisateur(... " << std::endl;
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
  // Steps past the closing keyword, so the caller finds the next data line ready.
  entreePrinc.NouvelleDonnee();
}

void VariablesExporter::Affiche() const
{
  std::cout << "\n\t\t*** constantes et Variables exportees globalement ***\n\n"
            << "\n ===constantes_utilisateur==== ";
  // Constants are listed by name without their values, while the variables below are printed in
  // full through the writers of their records.
  for (const std::string& nom : li_nom)
    std::cout << "\n  double_ " << nom;
  std::cout << "\n ===variables_utilisateur==== ";
  for (const auto& v : list_noeud_type_ddl) std::cout << v;
  for (const auto& v : list_noeud_type_ddlEtendu) std::cout << v;
  for (const auto& v : list_noeud_type_quelconque) std::cout << v;
  for (const auto& v : list_element_type_ddl) std::cout << v;
  for (const auto& v : list_element_type_particulier) std::cout << v;
  for (const auto& v : list_element_type_evoluee) std::cout << v;
  for (const auto& v : list_face_element_type_quelc) std::cout << v;
  for (const auto& v : list_arete_element_type_quelc) std::cout << v;
  for (const auto& v : list_var_glob_sur_grandeur_globale) std::cout << v;
}

void VariablesExporter::Lecture_base_info(std::istream&, int cas)
{
  // Accepts the two read levels 1 and 2 and stops on another value. Nothing is taken from the
  // stream, so its position is unchanged for the next reader.
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << "VariablesExporter::Lecture_base_info(istream& sort,int cas)"
                                     << " cas= " << cas << std::endl);
}

void VariablesExporter::SchemaXML_VariablesExporters(UtilLecture*, Enum_IO_XML) {}
