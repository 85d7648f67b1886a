// Preparation of the loads for a calculation: start of the schedule, checks of every load
// block against its reference, binding of the curves and functions the blocks name, and
// the centres and work tables of the point torsors.

#include <iostream>
#include <list>
#include <string>

#include "conditions/Charge.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

const char* const lieu_init = " Charge::Initialise(LesMaillages * lesMail,etc ...  ";

// Stops after the wrong-kind message of a reference.
[[noreturn]] void Refus_reference(const Reference& ref, const std::string& texte, const char* cas)
{
  // The run ends after this message, so callers can treat a reference they get back as accepted.
  // cas is null for the kinds that have no line of their own.
  std::cout << "\n ERREUR la reference: " << ref.Nom() << texte;
  std::cout << lieu_init;
  if (cas != nullptr) std::cout << cas;
  std::cout << std::endl;
  Sortie(1);
}

// Faces (3D, or 2D), edges (2D) or, with axi_aretes, also edges in axisymmetric 3D.
bool Reference_frontiere_admise(const Reference& ref, bool axi_aretes)
{
  // Outside 2D and 3D no reference is accepted. In axisymmetric 3D, PRESSION and PHYDRO pass true
  // and may take edges, while UNIFORME, PRESSDIR and P_HYDRODYNA pass false and are left with
  // faces.
  const int dim = ParaGlob::Dimension();
  const int indic = ref.Indic();
  if (dim == 3) return indic == 3 || (axi_aretes && ParaGlob::AxiSymetrie() && indic == 4);
  if (dim == 2) return indic == 3 || indic == 4;
  return false;
}

// Each entry of a face or edge reference must name an existing face or edge of its
// element; the test follows the kind of the reference (faces or edges).
void Verifie_entites(const ReferenceAF& ref, LesMaillages* lesMail, const char* texte, const char* cas)
{
  // The reference must already have been accepted as faces or edges: a kind other than 3 is taken
  // as edges.
  const bool faces = ref.Indic() == 3;
  for (int k = 1; k <= ref.Taille(); ++k)
  {
    const Element& elem = lesMail->Element_LesMaille_const(ref.Nbmaille(), ref.NumeroElem(k));
    const int n = ref.NumeroFA(k);
    const bool existe = faces ? elem.SurfExiste(n) : elem.AreteExiste(n);
    if (!existe)
    {
      std::cout << "\n ERREUR l'enregistrement " << k << " de la reference: " << ref.Nom()
                << " correspondant à l'element :" << ref.NumeroElem(k) << texte << n << lieu_init << cas << std::endl;
      Sortie(1);
    }
  }
}

// A field must hold one value per entry of the reference.
void Verifie_champ(const Reference& ref, int nb_entrees, int nb_valeurs, const char* entite, const char* mots1,
                   const char* mots2, const char* cas)
{
  // The counts must be equal in both directions: for 12 faces, a field of 11 or of 13 values stops
  // the run.
  if (nb_valeurs == nb_entrees) return;
  std::cout << "\n ERREUR la reference: " << ref.Nom() << " contiens " << nb_entrees << entite << mots1 << nb_valeurs
            << mots2 << lieu_init << cas << std::endl;
  Sortie(1);
}

// Indic picks the class to cast to: 3 and 4 (faces, edges) are ReferenceAF, the others
// ReferenceNE. Nothing verifies a static_cast at run time, so Indic must agree with the real
// class.
int Nb_entrees(const Reference& ref)
{
  if (ref.Indic() == 3 || ref.Indic() == 4) return static_cast<const ReferenceAF&>(ref).Taille();
  return static_cast<const ReferenceNE&>(ref).Taille();
}

// A nodal load on a node that no element uses could not be applied: the run stops,
// naming the node and the load record.
void Verifie_noeuds_utilises(const ReferenceNE& ref, LesMaillages* lesMail, const char* genre, const std::string& lieu)
{
  const int m = ref.Nbmaille();
  const Tableau<const Tableau<List_io<Element*> >*>& indice = lesMail->Indice();
  if (m < 1 || m > indice.Taille() || indice(m) == nullptr)
    return;
  const Tableau<List_io<Element*> >& ind = *indice(m);
  for (int i = 1; i <= ref.Taille(); ++i)
  {
    const int n = ref.Numero(i);
    // The range tests come first so that ind(n) is read only inside the table; a number outside it
    // is reported like an unused node.
    if (n >= 1 && n <= ind.Taille() && !ind(n).empty())
      continue;
    std::cout << "\n ERREUR le chargement " << genre << " de la reference " << ref.Nom() << " (maillage "
              << lesMail->NomMaillage(m) << ") porte sur le noeud " << n
              << " qu'aucun element n'utilise : ce noeud n'a pas de degre de liberte, la charge ne peut pas"
              << " etre appliquee" << lieu << " " << std::endl;
    Sortie(1);
  }
}

const char* const surf_accent = " n'accepte pas de numero de surface/arête : ";
const char* const surf_sans = " n'accepte pas de numero de surface/arete : ";
const char* const arete = " n'accepte pas de numero d'arete : ";
const char* const champ_lu = " alors que le champ de valeurs lues stocke  ";
const char* const champ_lu2 = " alors que le champ de valeurs  lues stocke ";

}  // namespace

std::string Charge::Texte_refus::Texte() const
{
  // A null pointer cannot be turned into a std::string, hence the tests. The element part sits
  // between the two texts: "contient l'element", then its number and kind, then the reason.
  std::string t = texte1 != nullptr ? texte1 : "";
  t += element;
  if (texte2 != nullptr) t += texte2;
  return t;
}

namespace {

// The first element of ref (faces, edges or elements) whose kind cannot carry a load of
// kind mot, null when none; outside a mesh of lesMail nothing is checked.
const Element* Element_refuse(const std::string& mot, const Reference& ref, const LesMaillages& lesMail)
{
  const int m = ref.Nbmaille();
  if (m < 1 || m > lesMail.NbMaillage()) return nullptr;
  // Element references (kind 2) hold their numbers in ReferenceNE, face and edge references in
  // ReferenceAF. Node references must not come here, which Reference_admise ensures by returning
  // before the call.
  const bool par_element = ref.Indic() == 2;
  const int nb = par_element ? static_cast<const ReferenceNE&>(ref).Taille() : static_cast<const ReferenceAF&>(ref).Taille();
  for (int i = 1; i <= nb; ++i)
  {
    // A face or edge entry leads to the element that carries it, so an element with two loaded
    // faces is simply tested twice.
    const int num = par_element ? static_cast<const ReferenceNE&>(ref).Numero(i)
                                : static_cast<const ReferenceAF&>(ref).NumeroElem(i);
    if (num < 1 || num > lesMail.Nombre_element(m)) continue;
    const Element& elem = lesMail.Element_LesMaille_const(m, num);
    // the plane beam computes point loads only; the axisymmetric kinds no volume load
    if (elem.Id_geometrie() == PS1) return &elem;
    // This refusal depends on the keyword: the same axisymmetric element can take PRESSION,
    // whereas the PS1 test above holds for every kind of load that gets here.
    if (mot == "VOLUMIQUE" && TestEnum_geom_axisymetrique(elem.Id_geometrie())) return &elem;
  }
  return nullptr;
}

}  // namespace

// Decides in stages: the keyword and the dimension fix the kind of reference; then, with lesMail
// given, come the rules of the model and the kind of each element. refus is filled before the
// answer is known, so its texts have a meaning only when the result is false. Without lesMail the
// later stages are left out, and a reference accepted then may still be refused by Initialise,
// which passes the meshes.
bool Charge::Reference_admise(const std::string& mot, const Reference& ref, Texte_refus& refus,
                              const LesMaillages* lesMail)
{
  const char* const surfaciques = " ne correspond pas a des frontieres surfaciques d'element,";
  const int dim = ParaGlob::Dimension();
  const bool axi = ParaGlob::AxiSymetrie();
  // the rules of the model (its dimension, its elements) apply when its meshes are given
  const bool modele = lesMail != nullptr;
  bool admise = false;
  refus = Texte_refus{nullptr, nullptr, nullptr, std::string()};
  if (mot == "PONCTUELLE" || mot == "TORSEUR_PONCT")
  {
    admise = ref.Indic() == 1;
    refus = {" ne correspond pas a des noeuds !!", nullptr,
             mot == "PONCTUELLE" ? "\n cas des forces ponctuelles " : "\n cas des torseurs de forces ponctuelles ",
             std::string()};
    // the moment of a torsor is a vector of the space
    if (modele && admise && mot == "TORSEUR_PONCT" && dim != 3)
    {
      refus.texte1 = " ne peut pas porter un chargement TORSEUR_PONCT : ce chargement ne s'utilise que dans un espace"
                     " de dimension 3 (eventuellement axisymetrique), donner des forces PONCTUELLE";
      return false;
    }
  }
  else if (mot == "UNIFORME")
  {
    admise = Reference_frontiere_admise(ref, false);
    refus = {" ne correspond pas a des frontieres d'element,",
             " ce qui est  necessaire pour les chargements surfacique !!", nullptr, std::string()};
    // in the plane the face of an element is the plane itself, and its edges carry line densities
    if (modele && admise && dim == 2)
    {
      refus.texte1 = " ne peut pas porter un chargement UNIFORME en dimension 2 : la face d'un element plan ne prend"
                     " de charge qu'en dimension 3, et sur les aretes une charge repartie est une densite lineique de"
                     " force, a donner par LINEIQUE (direction fixe) ou LINEIC_SUIVEUSE (qui suit l'arete) ;"
                     " une force par unite de volume se donne par VOLUMIQUE";
      // The general ending has to go, otherwise Texte would add it after the specific explanation.
      refus.texte2 = nullptr;
      return false;
    }
  }
  else if (mot == "PRESSION")
  {
    // In an axisymmetric model an edge stands for the surface it sweeps around the axis, so edge
    // references are let in for a pressure.
    admise = Reference_frontiere_admise(ref, true);
    refus = {surfaciques, " ce qui est  necessaire pour les chargements de pression !!", nullptr, std::string()};
  }
  else if (mot == "PRESSDIR")
  {
    admise = Reference_frontiere_admise(ref, false);
    refus = {surfaciques, " ce qui est  necessaire pour les chargements de pression unidirectionnelle!!", nullptr,
             std::string()};
    // Unlike the other branches, the test does not wait for admise: in 2D or in axisymmetry even a
    // reference of the wrong kind gets the text on the dimension.
    if (modele && (dim != 3 || axi))
    {
      refus.texte1 = " ne peut pas porter un chargement PRESSDIR : ce chargement suiveur en surfacique ne s'utilise"
                     " que dans un espace de travail 3D (classique) ; en dimension 2 et en axisymetrique, les"
                     " chargements equivalents sont LINEIC_SUIVEUSE et PRESSION sur les aretes";
      refus.texte2 = nullptr;
      return false;
    }
  }
  else if (mot == "PHYDRO")
  {
    admise = Reference_frontiere_admise(ref, true);
    refus = {surfaciques, " ce qui est  necessaire pour les chargements surfacique hydrostatique!!", nullptr,
             std::string()};
  }
  else if (mot == "P_HYDRODYNA")
  {
    admise = Reference_frontiere_admise(ref, false);
    refus = {surfaciques, " ce qui est  necessaire pour les chargements hydrosdynamiques !!", nullptr, std::string()};
    // With the meshes given, the two tests that follow leave faces in plain 3D and edges in 2D.
    if (modele && admise && axi)
    {
      refus.texte1 = " ne peut pas porter un chargement P_HYDRODYNA : le chargement hydrodynamique n'est pas pris en"
                     " compte en axisymetrique";
      refus.texte2 = nullptr;
      return false;
    }
    // in the plane the face of an element is the plane itself: the edges carry the flow's load
    if (modele && admise && dim == 2 && ref.Indic() == 3)
    {
      refus.texte1 = " ne peut pas porter un chargement P_HYDRODYNA : en dimension 2 ce chargement s'applique aux"
                     " aretes des elements (une reference A_), la face d'un element plan etant dans le plan meme";
      refus.texte2 = nullptr;
      return false;
    }
  }
  else if (mot == "LINEIQUE" || mot == "LINEIC_SUIVEUSE")
  {
    // LINEIQUE takes edges whatever the dimension, its direction being given; the follower force
    // also needs 2D or axisymmetry, where the edge has a single normal in the plane.
    admise = ref.Indic() == 4;
    refus = {" ne correspond pas a des frontieres d'arête d'element,",
             " ce qui est  necessaire pour les chargements lineique !!", nullptr, std::string()};
    // the direction of a follower line force is the normal of the edge in its plane
    if (modele && admise && mot == "LINEIC_SUIVEUSE" && dim != 2 && !axi)
    {
      refus.texte1 = " ne peut pas porter un chargement LINEIC_SUIVEUSE : la direction de cette force suit la"
                     " normale de l'arete dans le plan, elle n'est definie qu'en dimension 2 ou en axisymetrique"
                     " (indetermination de direction) ; donner LINEIQUE";
      refus.texte2 = nullptr;
      return false;
    }
  }
  else if (mot == "VOLUMIQUE")
  {
    admise = ref.Indic() == 2;
    refus = {" ne correspond pas a des element,", " ce qui est  necessaire pour les chargements volumique !!",
             "\n cas des forces volumiques uniformes ", std::string()};
  }
  // Three ways out before the elements are looked at: a wrong reference, no meshes to consult, or
  // nodes, to which the element rules do not apply.
  if (!admise || !modele || ref.Indic() == 1) return admise;
  if (const Element* elem = Element_refuse(mot, ref, *lesMail))
  {
    refus.texte1 = " contient l'element ";
    refus.element = std::to_string(elem->Num_elt_const()) + " (" + elem->Geometrie() + " " + elem->Interpolation()
                    + ") qui ne prend pas de chargement " + mot;
    // Element_refuse has two grounds for refusal, so an element that is not PS1 was refused for a
    // volume load on an axisymmetric kind.
    refus.texte2 = elem->Id_geometrie() == PS1 ? " : la poutre PS1 ne prend que des forces ponctuelles (PONCTUELLE)"
                                              : " : les elements axisymetriques ne prennent pas de charge volumique";
    return false;
  }
  return true;
}

namespace {

// The reference of the block, which must be of the kind mot takes.
template <class B>
const Reference& Reference_du_bloc(const B& bloc, LesReferences* lesRef, const char* mot, const LesMaillages* lesMail)
{
  // A reference comes back only once accepted with the meshes at hand; that is what allows the
  // static_cast to ReferenceNE or ReferenceAF in Initialise. mot must therefore be the keyword of
  // the table being treated, since it decides which kind is accepted.
  const Reference& ref = lesRef->Trouve(bloc.NomRef(), bloc.NomMaillage());
  Charge::Texte_refus refus;
  if (!Charge::Reference_admise(mot, ref, refus, lesMail)) Refus_reference(ref, refus.Texte(), refus.cas);
  return ref;
}

}  // namespace

// Prepares each table of loads in turn: the reference is found and accepted, its entries and the
// size of a field are checked where the kind calls for it, and the functions are bound. A failed
// check prints its message and ends the run through Sortie, so the code after a check can count on
// it. Meshes, references, curves and functions must be filled before the call, as the names are
// looked up here.
void Charge::Initialise(LesMaillages* lesMail, LesReferences* lesRef, ParaAlgoControle& pa, LesCourbes1D& lesCourbes,
                        const LesFonctions_nD& lesFonctions)
{
  // control parameters, schedule functions of the type, start of the schedule
  Debut_calendrier(pa);

  const int dim = ParaGlob::Dimension();
  const bool axi = ParaGlob::AxiSymetrie();

  // window functions of every block, whatever its kind (the torsors bind theirs with
  // their own functions below)
  auto lie_fenetres = [&lesFonctions](auto& tab) {
    for (int i = 1; i <= tab.Taille(); ++i) tab(i).Mise_en_place_des_fonction_nD(lesFonctions);
  };
  // the curves named in place of a component or of a value must exist (an absent name stops)
  auto verifie_noms = [&lesCourbes](const auto& tab) {
    for (int i = 1; i <= tab.Taille(); ++i)
    {
      const auto& bloc = tab(i);
      // Blocks that hold a field are passed over: only the others have their names looked up.
      if (bloc.Champ() != 0) continue;
      for (int v = 1; v <= bloc.DimVect(); ++v)
        for (int c = 1; c <= bloc.Vect_de_coordonnee(v).Dimension(); ++c)
          if (bloc.Nom_vect(v, c) != "NULL") lesCourbes.Trouve(bloc.Nom_vect(v, c));
      // Trouve is called only for its stop on an absent name; the curve it returns is not kept.
      for (int v = 1; v <= bloc.DimVal(); ++v)
        if (bloc.Nom_val(v) != "NULL") lesCourbes.Trouve(bloc.Nom_val(v));
    }
  };
  // These names are looked up before any reference is touched. The hydrostatic and hydrodynamic
  // tables are not in the list: their own Mise_en_place_des_courbes makes that check further down.
  verifie_noms(tabPonctuel);
  verifie_noms(tabFsurfac);
  verifie_noms(tabPresUnif);
  verifie_noms(tabPresUniDir);
  verifie_noms(tabFlineique);
  verifie_noms(tabFlineiqueSuiv);
  verifie_noms(tabFvol);

  // point forces
  for (int i = 1; i <= tabPonctuel.Taille(); ++i)
  {
    const auto& bloc = tabPonctuel(i);
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "PONCTUELLE", lesMail);
    // The cast holds because PONCTUELLE accepts node references only. The rank i goes into the
    // text that locates the record.
    Verifie_noeuds_utilises(static_cast<const ReferenceNE&>(ref), lesMail, "PONCTUELLE", Lieu_bloc("PONCTUELLE", i));
    // A field gives one vector per node: a reference of 5 nodes needs 5 vectors.
    if (bloc.Champ() != 0)
      Verifie_champ(ref, Nb_entrees(ref), bloc.DimVect(), "   noeuds  ", champ_lu, " vecteurs !!",
                    "\n cas des forces ponctuelles ");
  }
  lie_fenetres(tabPonctuel);

  // surface forces of fixed direction
  for (int i = 1; i <= tabFsurfac.Taille(); ++i)
  {
    const auto& bloc = tabFsurfac(i);
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "UNIFORME", lesMail);
    // Acceptance covers the kind of the reference, not the faces it lists; this looks at them one
    // by one. Only 3D gets here, UNIFORME being refused in 2D just before.
    Verifie_entites(static_cast<const ReferenceAF&>(ref), lesMail, surf_accent,
                    "\n cas des forces surfaciques uniformes ");
    if (bloc.Champ() != 0)
      Verifie_champ(ref, Nb_entrees(ref), bloc.DimVect(), "  facette  ", champ_lu, " vecteurs !!",
                    "\n cas des forces surfaciques uniformes ");
  }
  lie_fenetres(tabFsurfac);

  // pressures
  for (int i = 1; i <= tabPresUnif.Taille(); ++i)
  {
    const auto& bloc = tabPresUnif(i);
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "PRESSION", lesMail);
    Verifie_entites(static_cast<const ReferenceAF&>(ref), lesMail, surf_accent, "\n cas des pressions uniformes ");
    // A pressure is a scalar, so the field is counted with DimVal where the vector loads use
    // DimVect.
    if (bloc.Champ() != 0)
      Verifie_champ(ref, Nb_entrees(ref), bloc.DimVal(), "  facette  ", champ_lu, " valeurs !!",
                    "\n cas des pressions uniformes ");
  }
  lie_fenetres(tabPresUnif);

  // follower surface forces: plain 3D only
  for (int i = 1; i <= tabPresUniDir.Taille(); ++i)
  {
    const auto& bloc = tabPresUniDir(i);
    // Tested inside the loop, so a 2D model without such a load goes through. As it comes before
    // the reference is looked up, it ends the run before the similar rule of Reference_admise is
    // reached.
    if (dim != 3 || axi)
    {
      if (dim != 3)
        std::cout << "\n ERREUR: a priori le type de chargement suiveur en surfacique ne s'utilise que dans "
                  << " un espace de travail 3D (classique), pour les autres dimensions il existe des chargements"
                  << " equivalents specifiques : cf. la documentation ! ";
      else
        std::cout << "\n ERREUR: le type de chargement suiveur en surfacique ne s'utilise que dans "
                  << " un espace de travail 3D (classique), en axisymetrique il existe des chargements"
                  << " equivalents specifiques : cf. la documentation ! ";
      std::cout << "\n ==== reference du chargement: " << bloc.NomRef() << std::endl;
      Sortie(1);
    }
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "PRESSDIR", lesMail);
    Verifie_entites(static_cast<const ReferenceAF&>(ref), lesMail, surf_accent,
                    "\n cas des forces forces qui varies localement avec la déformation ");
    if (bloc.Champ() != 0)
      Verifie_champ(ref, Nb_entrees(ref), bloc.DimVect(), "  facette  ", champ_lu2, " vecteurs !!",
                    "\n cas des pression unidirectionnelle ");
  }
  lie_fenetres(tabPresUniDir);

  // hydrostatic pressures; their curves are bound here too, so that blocks read back
  // from a restart record get them
  for (int i = 1; i <= tabPHydro.Taille(); ++i)
  {
    auto& bloc = tabPHydro(i);
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "PHYDRO", lesMail);
    Verifie_entites(static_cast<const ReferenceAF&>(ref), lesMail, surf_sans, "\n cas de la pression hydrostatique ");
    // A false result means a name missing from the registry, already reported by the block; a
    // block without any curve name succeeds.
    if (!bloc.Mise_en_place_des_courbes(lesCourbes))
    {
      std::cout << "\n ERREUR d'association de courbe: pour la condition " << bloc << " revoir la mise en donnees !!"
                << std::endl;
      Sortie(1);
    }
  }
  lie_fenetres(tabPHydro);

  // hydrodynamic loads, the same
  for (int i = 1; i <= tabPHydrodyna.Taille(); ++i)
  {
    auto& bloc = tabPHydrodyna(i);
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "P_HYDRODYNA", lesMail);
    Verifie_entites(static_cast<const ReferenceAF&>(ref), lesMail, surf_sans, "\n cas de la pression hydrodynamique ");
    // Binding replaces any pointers set earlier, and a name NULL leaves a null pointer without
    // counting as a failure.
    if (!bloc.Mise_en_place_des_courbes(lesCourbes))
    {
      std::cout << "\n ERREUR d'association de courbe: pour la condition " << bloc << " revoir la mise en donnees !!"
                << std::endl;
      Sortie(1);
    }
  }
  lie_fenetres(tabPHydrodyna);

  // line forces of fixed direction
  for (int i = 1; i <= tabFlineique.Taille(); ++i)
  {
    const auto& bloc = tabFlineique(i);
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "LINEIQUE", lesMail);
    Verifie_entites(static_cast<const ReferenceAF&>(ref), lesMail, arete, "\n cas des forces linéiques uniformes ");
    if (bloc.Champ() != 0)
      Verifie_champ(ref, Nb_entrees(ref), bloc.DimVect(), "   aretes  ", champ_lu2, " vecteurs !!",
                    "\n cas des forces linéqiue uniformes ");
  }
  lie_fenetres(tabFlineique);

  // follower line forces: their direction is defined in 2D (or axisymmetric) only
  if (tabFlineiqueSuiv.Taille() > 0 && dim != 2 && !axi)
  {
    // Tested once for the whole table, before its references, since the answer depends on the
    // model alone. An axisymmetric model passes although its dimension is not 2.
    std::cout << "\n ERREUR la dimension est différente de 2 et il y a des forces linéiques suiveuses défini"
              << " \n ceci n'est pas possible !! (indétermination de direction)"
              << " \n Charge::Initialise(LesMaillages * lesMail,etc ...  " << std::endl;
    Sortie(1);
  }
  for (int i = 1; i <= tabFlineiqueSuiv.Taille(); ++i)
  {
    const auto& bloc = tabFlineiqueSuiv(i);
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "LINEIC_SUIVEUSE", lesMail);
    Verifie_entites(static_cast<const ReferenceAF&>(ref), lesMail, arete,
                    "\n cas des forces linéiques suiveuses uniformes ");
    if (bloc.Champ() != 0)
      Verifie_champ(ref, Nb_entrees(ref), bloc.DimVect(), "   aretes  ", champ_lu2, " vecteurs !!",
                    "\n cas des forces linéiques suiveuses uniformes ");
  }
  lie_fenetres(tabFlineiqueSuiv);

  // volume forces
  for (int i = 1; i <= tabFvol.Taille(); ++i)
  {
    // No check of entries follows, an element reference having no face or edge number.
    // Reference_du_bloc stops on PS1 and on axisymmetric elements.
    const auto& bloc = tabFvol(i);
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "VOLUMIQUE", lesMail);
    if (bloc.Champ() != 0)
      Verifie_champ(ref, Nb_entrees(ref), bloc.DimVect(), "   elements  ", champ_lu2, " vecteurs !!",
                    "\n cas des forces volumiques ");
  }
  lie_fenetres(tabFvol);

  // point torsors: functions, centre, work tables
  const bool detail = ParaGlob::NiveauImpression() > 3;
  // Common ending of the torsor errors: the place is shown only above print level 3, the stop
  // comes in both cases.
  auto fin_torseur = [detail]() {
    if (detail) std::cout << lieu_init << "\n cas des torseurs de forces ponctuelles ";
    std::cout << std::endl;
    Sortie(1);
  };
  // The three tables run parallel to tabTorseurPonct: rank i is the same torsor in all four. The
  // inner tables are sized later, once the reference of each torsor is known.
  tab_P_i_TorseurPonct.Change_taille(tabTorseurPonct.Taille());
  tab_F_i_TorseurPonct.Change_taille(tabTorseurPonct.Taille());
  tab_P0_i_TorseurPonct.Change_taille(tabTorseurPonct.Taille());
  for (int i = 1; i <= tabTorseurPonct.Taille(); ++i)
  {
    auto& bloc = tabTorseurPonct(i);
    const Reference& ref = Reference_du_bloc(bloc, lesRef, "TORSEUR_PONCT", lesMail);
    Verifie_noeuds_utilises(static_cast<const ReferenceNE&>(ref), lesMail, "TORSEUR_PONCT",
                            Lieu_bloc("TORSEUR_PONCT", i));
    if (!bloc.Mise_en_place_des_fonction_nD(lesFonctions))
    {
      std::cout << "\n ERREUR d'association de fonction nD: pour la condition " << bloc
                << " revoir la mise en donnees !!";
      fin_torseur();
    }
    // nom1 is the mesh and nom2 the reference; an empty nom2 means that the centre is not given by
    // a reference, and this step is skipped.
    const Deux_String nom_centre = bloc.Nom_Ref_pour_Ce();
    if (!nom_centre.nom2.empty())
    {
      // Without a mesh name the centre is sought in mesh 1, and the same number then serves to
      // fetch the nodes: an empty nom1 with N_c means N_c of mesh 1.
      const int num_mail = nom_centre.nom1.empty() ? 1 : lesMail->NumMaillage(nom_centre.nom1);
      const Reference& ref_ce = lesRef->Trouve(nom_centre.nom2, num_mail);
      // Reference_admise is not used for the centre, so the kind is tested here; the cast and the
      // node numbers read below depend on it.
      if (ref_ce.Indic() != 1)
      {
        std::cout << "\n ERREUR la reference: " << ref_ce.Nom()
                  << " prevu pour un centre de gravite pour le calcul de torseur d'action, "
                  << " ne correspond pas a des noeuds !!";
        fin_torseur();
      }
      const ReferenceNE& rne = static_cast<const ReferenceNE&>(ref_ce);
      std::list<const Noeud*> liste;
      for (int k = 1; k <= rne.Taille(); ++k) liste.push_back(&lesMail->Noeud_LesMaille(num_mail, rne.Numero(k)));
      if (!bloc.Def_tab_noeud_pour_centre(liste))
      {
        std::cout << "\n ERREUR dans la definition du centre de ref du momemt pour la condition " << bloc
                  << " revoir la mise en donnees !!";
        fin_torseur();
      }
    }
    // a centre given by a node number gets its node (range-checked)
    if (!bloc.Mise_en_place_noeud_centre(*lesMail))
    {
      std::cout << "\n ERREUR dans la definition du centre de ref du momemt pour la condition " << bloc
                << " revoir la mise en donnees !!";
      fin_torseur();
    }
    // The count is that of the loaded reference, not of the centre's: a torsor on 4 nodes gets 4
    // vectors in each of the three tables.
    const int nb_noeud = static_cast<const ReferenceNE&>(ref).Taille();
    tab_P_i_TorseurPonct(i).Change_taille(nb_noeud, Coordonnee(dim));
    tab_F_i_TorseurPonct(i).Change_taille(nb_noeud, Coordonnee(dim));
    tab_P0_i_TorseurPonct(i).Change_taille(nb_noeud, Coordonnee(dim));
  }
}
