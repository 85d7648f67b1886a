// The mixture law: construction and copy, printing, template, completeness, the point
// record, activation, moduli, output quantities and what it relays to its internal laws.

#include "laws/composed/LoiDesMelangesEnSigma.h"
#include "laws/composed/MoyenneRapports.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "kinematics/MesureHorsPlan.h"
#include "laws/composed/Ponderation.h"
#include "laws/composed/Ponderation_outils.h"
#include "laws/composed/Ponderation_temps.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/Noeud.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"

// ------------------------------------------------------------------ construction

LoiDesMelangesEnSigma::LoiDesMelangesEnSigma()
    : Loi_comp_abstraite(LOI_DES_MELANGES_EN_SIGMA, RIEN_CATEGORIE_LOI_COMP, 0)
{
}

// Null internal laws stay null. Nouvelle_loi_identique makes each clone of its own concrete class,
// so no law object is shared between copies. Members absent from this list take their defaults
// from the class: the cached proportion_de_deformation and quantite_du_point go back to -1 and are
// found again, d_epaisseur_valide is false, and the pointers kept for the proportion are null. A
// new data member must be added here, or copies silently lose its value.
LoiDesMelangesEnSigma::LoiDesMelangesEnSigma(const LoiDesMelangesEnSigma& a)
    : Loi_comp_abstraite(a),
      lois_internes1(a.lois_internes1 ? a.lois_internes1->Nouvelle_loi_identique() : nullptr),
      lois_internes2(a.lois_internes2 ? a.lois_internes2->Nouvelle_loi_identique() : nullptr),
      calcule_si_prop_non_nulle(a.calcule_si_prop_non_nulle),
      grandeur_proportion(a.grandeur_proportion),
      valeur_aux_noeuds(a.valeur_aux_noeuds),
      proportion_courante(a.proportion_courante),
      A(a.A),
      c_proport(Ponderation_outils::Copie(a.c_proport)),
      niveauF_grandeurND(Ponderation_outils::Copie(a.niveauF_grandeurND)),
      niveauF_ddl_etendu(a.niveauF_ddl_etendu ? std::make_unique<Ponderation>(*a.niveauF_ddl_etendu) : nullptr),
      niveauF_temps(a.niveauF_temps ? std::make_unique<Ponderation_temps>(*a.niveauF_temps) : nullptr),
      type_melange(a.type_melange)
{
}

// Only the raw pointers need work here; the internal laws, the two other weights and the work
// tensors are held by unique_ptr and go by themselves.
LoiDesMelangesEnSigma::~LoiDesMelangesEnSigma()
{
  // Tableau counts from 1, hence the bounds. The table frees only its slots, not the tensors they
  // point to.
  for (int j = 1; j <= d_sigHH_cumul.Taille(); ++j)
    delete d_sigHH_cumul(j);
  // The curve and the function may belong to the common lists read from the command file, so they
  // go through Libere, the counterpart of Copie in the copy constructor, and not through a plain
  // delete.
  Ponderation_outils::Libere(c_proport);
  Ponderation_outils::Libere(niveauF_grandeurND);
}

// ------------------------------------------------------------------ printing, template

void LoiDesMelangesEnSigma::Affiche() const
{
  std::cout << "\n .......  loi de comportement LoiDesMelangesEnSigma ........";
  std::cout << "\n type de melange: " << type_melange << " ";
  std::cout << "\n grandeur utiliser pour controler le melange: ";
  // Types 3 and 4 are the second form, where grandeur_proportion, A and c_proport play no part in
  // this printout; types 1 and 2 print these and skip the weights.
  if (type_melange > 2)
  {
    std::cout << "niveauF_grandeurND" << "  ";
    if (niveauF_grandeurND != nullptr)
    {
      // A function named "_" was defined in place and has no name to look up, so its whole
      // definition is printed instead.
      if (niveauF_grandeurND->NomFonction() != "_")
        std::cout << niveauF_grandeurND->NomFonction();
      else
        niveauF_grandeurND->Affiche(0);
    }
    // The weights of the second form are independent of each other and each may be null, so each
    // has its own test.
    if (niveauF_ddl_etendu)
      niveauF_ddl_etendu->Affiche();
    if (niveauF_temps)
      niveauF_temps->Affiche();
  }
  else
  {
    std::cout << grandeur_proportion.Nom_plein() << " ";
    if (valeur_aux_noeuds)
      std::cout << " , venant des noeuds par interpolation ";
    else
      std::cout << " , venant directement du point d'integration ";
    if (A != 1.)
      std::cout << " cas d'une somme ponderee etendue A= " << A;
    if (c_proport != nullptr)
      std::cout << " courbe d'interface  " << " courbe c_proport=f(): " << c_proport->NomCourbe() << " ";
    std::cout << " \n ";
  }
  // The table is either empty, when no law carries a computing option, or holds one mode per law;
  // reading its entries without this size test would go out of range.
  if (calcule_si_prop_non_nulle.Taille() == 2)
    std::cout << " calcule_si_prop_non_nulle1= " << calcule_si_prop_non_nulle(1)
              << " calcule_si_prop_non_nulle2= " << calcule_si_prop_non_nulle(2) << " \n";
  std::cout << "\n -- partie relative aux lois internes: ";
  if (lois_internes1)
    lois_internes1->Affiche();
  if (lois_internes2)
    lois_internes2->Affiche();
  std::cout << "\n .......  fin de la loi de comportement LoiDesMelangesEnSigma ........";
}

namespace {

// The two ISOELAS laws of the examples and the end record, each law with its own template.
void Deux_lois_exemple_mel(std::ostream& sort, UtilLecture& entreePrinc)
{
  // One ISOELAS object serves for both examples, since it only writes its template and takes no
  // data; the unique_ptr frees it on return.
  std::unique_ptr<LoiAbstraiteGeneral> iso(LesLoisDeComp::Def_loi("ISOELAS"));
  sort << "\n      ISOELAS # premiere loi isoelas 3D";
  // The heading is pushed out before control passes to the law, which writes its own part through
  // entreePrinc; this keeps the keyword ahead of its parameters.
  sort.flush();
  iso->Info_commande_LoisDeComp(entreePrinc);
  sort << "\n      ISOELAS # seconde loi isoelas 3D";
  sort.flush();
  iso->Info_commande_LoisDeComp(entreePrinc);
  sort << "\n          fin_liste_lois_elementaires   # ----- fin de LoiDesMelangesEnSigma" << std::endl;
}

// Each line written begins with "#", so this example is a comment in the command file and must be
// uncommented to be used. The doubled backslash in the source gives a single one in the file,
// followed by a space.
void Seconde_forme_exemple_mel(std::ostream& sort)
{
  sort << "\n#      les_grandeurs_de_controle_= TEMPS \\ "
       << "\n#                      compteur_increment_charge_algo_global\\ "
       << "\n#                      compteur_iteration_algo_global\\ "
       << "\n#                      def_equivalente  X1 \\ "
       << "\n#      fin_grandeurs_ "
       << "\n#      deb_fonct_= f_temps fonction1  \\ "
       << "\n#                      f_const AuPti_  \\ "
       << "\n#                      f_const AuxNoeuds_  \\ "
       << "\n#                      fin_fonct_ ";
}

}  // namespace

// The answer chooses between two layouts of the same template: "o" gives the explanations and the
// examples of both forms, another answer gives the bare examples under "$$$" headings. The
// question is asked before the output file is tested, so it appears even when nothing can be
// written.
void LoiDesMelangesEnSigma::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string reponse = lect_return_defaut(false, "o");
  // An empty answer already comes back as "o", the default given to the reading; capital "O" and
  // the digit "0" are brought to the same value, so a single comparison is enough below.
  const std::string rep = reponse == "O" || reponse == "0" ? std::string("o") : reponse;
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie == nullptr)
    return;
  std::ostream& sort = *sortie;
  sort << "\n# .......  loi de comportement LoiDesMelangesEnSigma ........"
       << "\n# deux types de mises en donnees sont proposees "
       << "\n#  ";
  if (rep == "o")
  {
    sort << "\n# premier type: la proportion p est donnee par une grandeur, eventuellement via une courbe "
         << "\n# a) grandeur_proportion= <grandeur> (obligatoire) "
         << "\n# b) type_melange= 1 ou 2 (facultatif, 1 par defaut) "
         << "\n# c) valeur_aux_noeuds= 1 ou 0 (facultatif, 1 par defaut), pour 0 les grandeurs possibles sont: "
         << "\n#    PROP_CRISTA, def_duale_mises, "
         << "Spherique_eps, def_duale_mises_maxi, Spherique_sig"
         << "\n# --> ex:    grandeur_proportion=   PROP_CRISTA  type_melange= 2 valeur_aux_noeuds= 0 "
         << "\n# d) somme_pondere_etendue_ (facultatif) puis sur la ligne suivante A= <coef> "
         << "\n# e) avec_fonction_proportion_ (facultatif) puis sur la ligne suivante fonction_prop= "
         << "\n#    suivi d'un nom de courbe ou de la definition d'une courbe "
         << "\n# f) les deux lois sur les lignes suivantes "
         << "\n# type_melange= 1 : sigma = p sigma1 + (1-p) sigma2 "
         << "\n# type_melange= 2 : delta sigma = p delta sigma1 + (1-p) delta sigma2 "
         << "\n# somme ponderee etendue: sigma = A (p sigma1 + (1-p) sigma2) "
         << "\n# calcule_si_prop_non_nulle_ apres le nom d'une loi: la loi n'est calculee que si son "
         << "\n# coefficient est non nul, sans historique cumule (lois non incrementales) ";
  }
  else
    sort << "\n#  " << "\n#  $$$ === premier type possible de mise en donnees ===$$$ " << "\n#  ";
  // Common to both layouts: the first form is the live example, its lines having no "#" in front
  // of the keywords, followed by the two internal laws and their end record.
  sort << "\n# ----- exemple de deux lois elastiques -----" << "\n#  "
       << "\n      grandeur_proportion= PROP_CRISTA  type_melange= 2 valeur_aux_noeuds= 1  ";
  Deux_lois_exemple_mel(sort, entreePrinc);
  if (rep == "o")
  {
    sort << "\n#      grandeur_proportion=   def_equivalente  type_melange= 1 valeur_aux_noeuds= 0 somme_pondere_etendue_ "
         << "\n#      A= 2. avec_fonction_proportion_  " << "\n#      fonction_prop=  courbe1  " << "\n#      ..... ";
    sort << "\n# second type: la ponderation est le produit d'une fonction nD de grandeurs globales, "
         << "\n# de courbes de ddl etendus et d'une courbe du temps "
         << "\n# a) les_grandeurs_de_controle_= "
         << "\n# b) la liste des grandeurs: TEMPS, ddl principaux ou secondaires, ddl etendus, grandeurs "
         << "\n#    globales, terminee par fin_grandeurs_ "
         << "\n# c) sur la ligne suivante deb_fonct_= et les fonctions dans l'ordre des grandeurs, une "
         << "\n#    fonction nD a la place de la premiere grandeur globale, AuPti_ ou AuxNoeuds_ apres "
         << "\n#    chaque courbe de ddl, terminee par fin_fonct_ "
         << "\n# e) une ligne type_melange= facultative "
         << "\n# f) les lois, avec la meme option de proportion exclusive ";
    Seconde_forme_exemple_mel(sort);
    Deux_lois_exemple_mel(sort, entreePrinc);
    sort << "\n#  ISOELAS -> aucune particularite ,"
         << "\n#  ISOELAS calcule_si_prop_non_nulle_ -> le mot cle  est utilise"
         << "\n#  ISOELAS demarre_a_prop_non_nulle_puis_strictement_decroissante_} "
         << "\n#  ISOELAS demarre_a_prop_non_nulle_puis_strictement_decroissante_sur_chaque_incre_" << std::endl;
  }
  else
  {
    sort << "\n#  " << "\n#  $$$ === second type possible de mise en donnees ===$$$ " << "\n#  "
         << "\n# ----- exemple de deux lois elastiques -----" << "\n#  ";
    Seconde_forme_exemple_mel(sort);
    Deux_lois_exemple_mel(sort, entreePrinc);
  }
}

int LoiDesMelangesEnSigma::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // The product works as a logical "and": with 1 from the base class and 1 from law 1, a missing
  // law 2 gives 1 * 1 * 0 = 0, so a mixture without both laws is never reported complete.
  ret *= lois_internes1 ? lois_internes1->TestComplet() : 0;
  ret *= lois_internes2 ? lois_internes2->TestComplet() : 0;
  // The curve belongs to the first form only, and may be null there: p is then the quantity
  // itself.
  if (type_melange <= 2 && c_proport != nullptr)
    c_proport->Complet_courbe();
  if (type_melange > 2)
  {
    if (niveauF_ddl_etendu)
      niveauF_ddl_etendu->Verif_complet();
    if (niveauF_temps)
      niveauF_temps->Verif_complet();
  }
  return ret;
}

Enum_comp_3D_CP_DP_1D LoiDesMelangesEnSigma::Comportement_3D_CP_DP_1D()
{
  return lois_internes1 ? lois_internes1->Comportement_3D_CP_DP_1D() : RIEN_COMP_3D_CP_DP_1D;
}

// ------------------------------------------------------------------ the point record

Loi_comp_abstraite::SaveResul* LoiDesMelangesEnSigma::New_et_Initialise()
{
  // These lists are only models: the record's constructor clones the records and tensors it is
  // given, so everything allocated here is deleted again before returning. Storing these pointers
  // directly in the record would leave them dangling.
  std::list<SaveResul*> saves;
  std::list<TenseurHH*> sig, sig_t, J, J_t;
  std::list<EnergieMeca> energ, energ_t;
  for (Loi_comp_abstraite* l : {lois_internes1.get(), lois_internes2.get()})
  {
    // Law 1 is pushed first and law 2 second, and the rest of the class relies on it by reading
    // front() for law 1 and back() for law 2. A null entry is still pushed for an absent law, to
    // keep two entries per list.
    saves.push_back(l != nullptr ? l->New_et_Initialise() : nullptr);
    for (std::list<TenseurHH*>* t : {&sig, &sig_t, &J, &J_t})
      t->push_back(NevezTenseurHH(Dimension_loi(), 0.));
    energ.emplace_back();
    energ_t.emplace_back();
  }
  // Translates the computing modes of the two laws into the limit on the evolution of p kept in
  // the record. Mode 2 on either law gives 1, otherwise mode 3 on either gives 2, otherwise p
  // stays free. The stricter limit wins: modes (3, 2) give 1, modes (1, 3) give 2.
  int type_evol = 0;
  if (calcule_si_prop_non_nulle.Taille() == 2)
  {
    if (calcule_si_prop_non_nulle(1) == 2 || calcule_si_prop_non_nulle(2) == 2)
      type_evol = 1;
    else if (calcule_si_prop_non_nulle(1) == 3 || calcule_si_prop_non_nulle(2) == 3)
      type_evol = 2;
  }
  auto* r = new SaveResul_LoiDesMelangesEnSigma(saves, sig, sig_t, J, J_t, energ, energ_t, type_evol);
  // Deleting a null record is harmless, so an absent law needs no test here.
  for (SaveResul* s : saves)
    delete s;
  for (std::list<TenseurHH*>* t : {&sig, &sig_t, &J, &J_t})
    for (TenseurHH* x : *t)
      delete x;
  return r;
}

LoiDesMelangesEnSigma::SaveResul_LoiDesMelangesEnSigma& LoiDesMelangesEnSigma::Save(const char* appelant) const
{
  // The pointer form of dynamic_cast yields null both for a record of another class and for no
  // record at all, so one check covers the two cases; appelant is only used to name the caller in
  // the message.
  auto* s = dynamic_cast<SaveResul_LoiDesMelangesEnSigma*>(saveResul_en_cours);
  KV_VERIF(s != nullptr, "\n erreur, le conteneur du point n'est pas celui d'une loi des melanges " << appelant);
  return *s;
}

// Prepares what the proportion will read, before any computation: the ddl of the second form's
// curves, or a nodal quantity, or the invariants of the integration points. The internal laws are
// then activated in every case, since their needs do not depend on where p comes from.
void LoiDesMelangesEnSigma::Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilat, LesPtIntegMecaInterne& lesPtMeca)
{
  if (type_melange > 2)
  {
    if (niveauF_ddl_etendu)
      niveauF_ddl_etendu->Activation_donnees(tabnoeud, dilat, lesPtMeca);
  }
  else if (valeur_aux_noeuds)
  {
    const Enum_ddl e = grandeur_proportion.Enum();
    for (int i = 1; i <= tabnoeud.Taille(); ++i)
    {
      // Each node is checked before its ddl is put in service, because a nodal quantity that is
      // missing at one node could not be interpolated at the points.
      KV_VERIF(tabnoeud(i)->Existe_ici(e), "\n erreur: la grandeur " << grandeur_proportion.Nom_plein()
                                                                     << " n'existe pas "
                                                                     << " il n'est pas possible d'utiliser une loi des melanges avec cette grandeur "
                                                                     << " il manque sans doute des donnees !!! "
                                                                     << "\n LoiDesMelangesEnSigma::Activation_donnees(...");
      tabnoeud(i)->Met_en_service(e);
    }
  }
  else
  {
    KV_VERIF(lesPtMeca.NbPti() > 0, "\n *** erreur la loi des melanges ne peut pas s'utiliser ici telle quelle ***"
                                        << " demander une modification ! "
                                        << "\n \tLoiDesMelangesEnSigma::Activation_donnees(.. " << std::endl);
    // The quantity is recognised by its full name, so these strings must match exactly those of
    // the extended ddl; a new quantity of the point has to be added here as well as in the
    // computation of the proportion.
    const std::string nom = grandeur_proportion.Nom_plein();
    const bool invariants_eps = nom == "def_duale_mises" || nom == "Spherique_eps" || nom == "def_equivalente" ||
                                nom == "def_duale_mises_maxi";
    const bool invariants_sig = nom == "Spherique_sig";
    // PROP_CRISTA is accepted but needs no invariant: with it both flags are false and the loop
    // below changes nothing.
    KV_VERIF(invariants_eps || invariants_sig || nom == "PROP_CRISTA",
             "\n erreur, le type de proportion " << nom << " n'est pas disponible "
                                                 << " pour l'instant au point d'integration ! "
                                                 << "\n LoiDesMelangesEnSigma::Activation_donnees(.... ");
    for (int i = 1; i <= lesPtMeca.NbPti(); ++i)
    {
      // The status of the invariants is raised at each point of the element, and only for the
      // family that p reads. It is never lowered here, since another law may have asked for the
      // same invariants.
      if (invariants_eps)
        lesPtMeca(i).Change_statut_Invariants_deformation(true);
      if (invariants_sig)
        lesPtMeca(i).Change_statut_Invariants_contrainte(true);
    }
  }
  if (lois_internes1)
    lois_internes1->Activation_donnees(tabnoeud, dilat, lesPtMeca);
  if (lois_internes2)
    lois_internes2->Activation_donnees(tabnoeud, dilat, lesPtMeca);
  // The base class comes last, after the internal laws have activated their own data.
  Activ_donnees(tabnoeud, dilat, lesPtMeca);
}

// ------------------------------------------------------------------ moduli

double LoiDesMelangesEnSigma::Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul)
{
  // Both internal laws must exist and the record must be that of a mixture: the reference form of
  // dynamic_cast throws std::bad_cast on another kind. Each law is handed its own record, not the
  // mixture's.
  auto& s = dynamic_cast<SaveResul_LoiDesMelangesEnSigma&>(*saveResul);
  const double p = s.proportion;
  // With p = 0.25, E1 = 200 and E2 = 100, the result is 0.25 * 200 + 0.75 * 100 = 125. temps is
  // passed to the laws, while the weight is the proportion at t+dt of the record.
  return p * lois_internes1->Module_young_equivalent(temps, def, s.liste_des_SaveResul.front()) +
         (1. - p) * lois_internes2->Module_young_equivalent(temps, def, s.liste_des_SaveResul.back());
}

double LoiDesMelangesEnSigma::Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def,
                                                                SaveResul* saveResul)
{
  // Same scheme and same preconditions as for the Young modulus; the two must keep the same
  // weights to describe one material.
  auto& s = dynamic_cast<SaveResul_LoiDesMelangesEnSigma&>(*saveResul);
  const double p = s.proportion;
  return p * lois_internes1->Module_compressibilite_equivalent(temps, def, s.liste_des_SaveResul.front()) +
         (1. - p) * lois_internes2->Module_compressibilite_equivalent(temps, def, s.liste_des_SaveResul.back());
}

bool LoiDesMelangesEnSigma::Compressibilite_equivalente_connue() const
{
  // The pointers are tested first, so the calls are reached only when both laws are there. One law
  // without a known bulk modulus is enough to answer false, since the mean needs both.
  return lois_internes1 != nullptr && lois_internes2 != nullptr && lois_internes1->Compressibilite_equivalente_connue() &&
         lois_internes2->Compressibilite_equivalente_connue();
}

bool LoiDesMelangesEnSigma::Tangente_par_metrique() const
{
  return lois_internes1 != nullptr && lois_internes2 != nullptr && lois_internes1->Tangente_par_metrique() &&
         lois_internes2->Tangente_par_metrique();
}

double LoiDesMelangesEnSigma::HsurH0(SaveResul*) const
{
  KV_ARRET("\n LoiDesMelangesEnSigma::HsurH0(.. , methode non implante pour l'instant ");
}

void LoiDesMelangesEnSigma::IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca)
{
  // The point is passed down as well as kept here, so that the mixture and its internal laws all
  // refer to the same integration point.
  if (lois_internes1)
    lois_internes1->IndiquePtIntegMecaInterne(ptintmeca);
  if (lois_internes2)
    lois_internes2->IndiquePtIntegMecaInterne(ptintmeca);
  Loi_comp_abstraite::IndiquePtIntegMecaInterne(ptintmeca);
}

// ------------------------------------------------------------------ output quantities

namespace {

// n more slots of the tensor quantity e, or a new entry of n zero tensors.
void Ajoute_tenseurs_mel(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e, int n)
{
  // An entry may already exist when an internal law is itself a mixture, or when the list is
  // shared; the array is then lengthened instead of adding a second entry of the same kind. For
  // law 1 a mixture of simple laws, its 2 slots become 4.
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
    {
      auto& tab = dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee());
      tab.Change_taille(tab.Taille() + n);
      return;
    }
  // The slots have the dimension of the space and not that of the law, which is why the values go
  // through Transfert_mel when they are written. The tensor is only a model and is freed on
  // return.
  std::unique_ptr<TenseurHH> zero(NevezTenseurHH(ParaGlob::Dimension(), 0.));
  liTQ.push_back(TypeQuelconque(e, SIG11, Tab_Grandeur_TenseurHH(*zero, n)));
}

void Ajoute_scalaires_mel(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e, int n)
{
  // Counterpart of Ajoute_tenseurs_mel for numbers, with the same rule of lengthening an entry
  // already there; a new entry starts with n zeros.
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
    {
      auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee());
      tab.Change_taille(tab.Taille() + n);
      return;
    }
  Tableau<double> zeros(n, 0.);
  liTQ.push_back(TypeQuelconque(e, SIG11, Tab_Grandeur_scalaire_double(zeros)));
}

void Transfert_mel(TenseurHH& cible, const TenseurHH& source)
{
  // Only the size counts, not the sign of Dimension(). A tensor of dimension 2 in a space of
  // dimension 3 takes the second branch, as a plain assignment needs tensors of the same
  // dimension.
  if (std::abs(source.Dimension()) == ParaGlob::Dimension())
    cible = source;
  else
    cible.Affectation_trans_dimension(source, true);
}

}  // namespace

void LoiDesMelangesEnSigma::ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const
{
  if (lois_internes1)
    lois_internes1->ListeGrandeurs_particulieres(absolue, liTQ);
  if (lois_internes2)
    lois_internes2->ListeGrandeurs_particulieres(absolue, liTQ);
  // The sizes asked for here must agree with the steps by which Grandeur_particuliere advances its
  // counters: 2 for the quantities held per law, 1 for the proportion. A quantity added in one of
  // the two methods has to be added in the other.
  Ajoute_tenseurs_mel(liTQ, contrainte_individuelle_a_t_sans_proportion, 2);
  Ajoute_tenseurs_mel(liTQ, contrainte_individuelle_a_chaque_loi_a_t, 2);
  Ajoute_scalaires_mel(liTQ, ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, 2);
  Ajoute_scalaires_mel(liTQ, ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, 2);
  Ajoute_scalaires_mel(liTQ, ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T, 2);
  Ajoute_scalaires_mel(liTQ, PROPORTION_LOI_MELANGE, 1);
}

// Fills the arrays sized by ListeGrandeurs_particulieres. decompte runs parallel to liTQ and
// holds, for each quantity, the number of slots already filled; it is shared with the internal
// laws, so nested mixtures write one after the other without overlapping.
void LoiDesMelangesEnSigma::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                                  std::list<int>& decompte) const
{
  // A record that is null or of another class leaves both the list and the counters untouched.
  auto* s = dynamic_cast<SaveResul_LoiDesMelangesEnSigma*>(saveResul);
  if (s == nullptr)
    return;
  auto id = decompte.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decompte.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    // The switch below tests only the base enum, so a quantity that carries an extended name is
    // passed over here.
    if (!enu.Nom_vide())
      continue;
    // The counter gives slots filled and the arrays count from 1: at 0, the two laws go to slots 1
    // and 2 and the counter becomes 2; an internal mixture then writes to slots 3 and 4.
    const int n = *id + 1;
    // Writes the entries of law 1 and law 2 side by side, then moves the counter. It captures by
    // reference, so it acts on the current list entry and its own counter.
    auto tenseurs = [&](const std::list<TenseurHH*>& l) {
      auto& tab = dynamic_cast<Tab_Grandeur_TenseurHH&>(*it->Grandeur_pointee());
      Transfert_mel(tab.Element(n).RefConteneurTenseur(), *l.front());
      Transfert_mel(tab.Element(n + 1).RefConteneurTenseur(), *l.back());
      *id += 2;
    };
    // The accessor to read is given as a pointer to member, so a single body serves the elastic,
    // plastic and viscous energies, read at t like the stresses.
    auto energies = [&](const double& (EnergieMeca::*f)() const) {
      auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
      tab(n) = (s->l_energ_t.front().*f)();
      tab(n + 1) = (s->l_energ_t.back().*f)();
      *id += 2;
    };
    switch (enu.EnumTQ())
    {
      case contrainte_individuelle_a_t_sans_proportion: tenseurs(s->l_sigoHH_t); break;
      // each law's weighted share: the two add up to the mixed stress at t
      case contrainte_individuelle_a_chaque_loi_a_t: tenseurs(s->J_sigoHH_t); break;
      case ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T: energies(&EnergieMeca::EnergieElastique); break;
      case ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T: energies(&EnergieMeca::DissipationPlastique); break;
      case ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T: energies(&EnergieMeca::DissipationVisqueuse); break;
      // One value for the pair of laws, that of law 1; law 2 has the complement to 1. The counter
      // therefore moves by one slot only.
      case PROPORTION_LOI_MELANGE:
        dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(n) = s->proportion_t;
        *id += 1;
        break;
      // Quantities of other laws keep their counter, ready for the internal laws called below.
      default: break;
    }
  }
  // Called after the loop, once the counters have passed the mixture's own slots; called earlier,
  // the internal laws would start from the slots meant for the mixture.
  if (lois_internes1)
    lois_internes1->Grandeur_particuliere(absolue, liTQ, s->liste_des_SaveResul.front(), decompte);
  if (lois_internes2)
    lois_internes2->Grandeur_particuliere(absolue, liTQ, s->liste_des_SaveResul.back(), decompte);
}

// e33 is written only on success: a caller that gets false keeps the value it had. Both laws must
// provide a strain, since a mean with one of them unknown would have no meaning.
bool LoiDesMelangesEnSigma::Hors_plan(const SaveResul* s, bool a_t, double& e33) const
{
  const auto* r = dynamic_cast<const SaveResul_LoiDesMelangesEnSigma*>(s);
  if (r == nullptr || r->liste_des_SaveResul.size() != 2 || !lois_internes1 || !lois_internes2)
    return false;
  const SaveResul* s1 = r->liste_des_SaveResul.front();
  const SaveResul* s2 = r->liste_des_SaveResul.back();
  double e1 = 0., e2 = 0.;
  const bool ok = a_t ? lois_internes1->Deformation_hors_plan_t(s1, e1) && lois_internes2->Deformation_hors_plan_t(s2, e2)
                      : lois_internes1->Deformation_hors_plan(s1, e1) && lois_internes2->Deformation_hors_plan(s2, e2);
  if (!ok)
    return false;
  // The starting values are placeholders that De replaces. When either law uses a strain measure
  // that De does not recognise, no conversion is possible and the answer is false.
  MesureHorsPlan::Mesure m1 = MesureHorsPlan::ALMANSI, m2 = MesureHorsPlan::ALMANSI;
  if (!MesureHorsPlan::De(lois_internes1->Mesure_hors_plan(), m1) ||
      !MesureHorsPlan::De(lois_internes2->Mesure_hors_plan(), m2))
    return false;
  // The two strains must be in the same measure before they are averaged; law 1's is kept, in
  // agreement with Mesure_hors_plan.
  e2 = MesureHorsPlan::Convertit(e2, m2, m1);
  const double p = a_t ? r->proportion_t : r->proportion;
  // With p = 0.25, e1 = -0.01 and a converted e2 = -0.02, e33 = -0.0025 - 0.015 = -0.0175. The
  // weight is taken at the same time as the strains, proportion_t going with the values at t.
  e33 = p * e1 + (1. - p) * e2;
  return true;
}

bool LoiDesMelangesEnSigma::Deformation_hors_plan(const SaveResul* s, double& e33) const
{
  return Hors_plan(s, false, e33);
}

bool LoiDesMelangesEnSigma::Deformation_hors_plan_t(const SaveResul* s, double& e33) const
{
  return Hors_plan(s, true, e33);
}

// Common body for the thickness and the section ratios. The variation is gathered only when d is
// given, which spares its cost to callers that want the ratio alone.
bool LoiDesMelangesEnSigma::Rapport_compose(SaveResul* s, bool section, double& r, double& pente,
                                            const Vecteur** d) const
{
  auto* m = dynamic_cast<SaveResul_LoiDesMelangesEnSigma*>(s);
  if (m == nullptr || m->liste_des_SaveResul.size() != 2 || !lois_internes1 || !lois_internes2)
    return false;
  MoyenneRapports moyenne(d != nullptr ? &d_rapport_somme : nullptr);
  const Loi_comp_abstraite* lois[2] = {lois_internes1.get(), lois_internes2.get()};
  SaveResul* saves[2] = {m->liste_des_SaveResul.front(), m->liste_des_SaveResul.back()};
  // A is left out of these weights: a factor common to both laws would not change a weighted mean.
  const double poids[2] = {m->proportion, 1. - m->proportion};
  for (int k = 0; k < 2; ++k)
  {
    double rk = 0., pk = 0.;
    // A law that gives no ratio is simply skipped, unlike in Hors_plan where both are needed.
    // Rapport_section supplies no slope, so pk stays at 0 in that case.
    if (section ? lois[k]->Rapport_section(saves[k], rk) : lois[k]->Rapport_epaisseur(saves[k], rk, pk))
    {
      const Vecteur* dk = nullptr;
      if (d != nullptr)
        dk = section ? lois[k]->d_Rapport_section(saves[k]) : lois[k]->d_Rapport_epaisseur(saves[k]);
      moyenne.Ajoute(poids[k], rk, pk, dk);
    }
  }
  if (!moyenne.Fin(r, pente))
    return false;
  // The mean is built in d_rapport_somme, a member, so it outlives the local accumulator; the next
  // call that asks for a variation overwrites it, so the caller must use or copy it first.
  if (d != nullptr)
    *d = moyenne.Variation();
  return true;
}

bool LoiDesMelangesEnSigma::Rapport_epaisseur(SaveResul* s, double& r, double& pente) const
{
  return Rapport_compose(s, false, r, pente, nullptr);
}

const Vecteur* LoiDesMelangesEnSigma::d_Rapport_epaisseur(SaveResul*) const
{
  // The record is not consulted: the value is that of the last implicit computation made by this
  // object, whatever the point. It has to be read before another point is computed; null means
  // that no valid variation is held.
  return d_epaisseur_valide ? &d_epaisseur_derniere : nullptr;
}

bool LoiDesMelangesEnSigma::Rapport_section(SaveResul* s, double& r) const
{
  // The slope is required by the common body but has no use for a section, and is dropped.
  double pente = 0.;
  return Rapport_compose(s, true, r, pente, nullptr);
}

const Vecteur* LoiDesMelangesEnSigma::d_Rapport_section(SaveResul* s) const
{
  // The ratio is worked out again and discarded, only the variation being of interest. A null
  // result covers both no ratio and a ratio without variation.
  double r = 0., pente = 0.;
  const Vecteur* d = nullptr;
  return Rapport_compose(s, true, r, pente, &d) ? d : nullptr;
}

Enum_type_deformation LoiDesMelangesEnSigma::Mesure_hors_plan() const
{
  // Must stay the measure of law 1, because Hors_plan converts law 2's strain to it; the mixture's
  // own type serves only when there is no first law.
  return lois_internes1 ? lois_internes1->Mesure_hors_plan() : type_de_deformation;
}
