// Element data on the meshes: every datum stored by reference (laws, sections, thicknesses,
// densities, hourglass control, stabilisation, anisotropy frames...) is handed to each
// element of its reference as a generic block whose first name tells the element what it
// receives; the volume integrals and the statistics are declared at their place in the
// order.

#include "mesh/LesMaillages.h"

#include <iostream>
#include <map>
#include <utility>
#include <string>

#include "blocks/DiversStockage.h"
#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "enums/Enum_StabHourglass.h"
#include "frame/ParaGlob.h"
#include "nodes/Noeud.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/Maillage.h"
#include "nodes/LesReferences.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceNE.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// The words of one family of data: the keyword sent, the messages.
struct Famille
{
  const char* mot_cle;     // first name of the block sent to the elements
  const char* definition;  // a value-or-function block with neither
  const char* refus;       // an element refuses the block
  const char* cas;         // case line of the reference message; null: none
  bool accents;            // the reference message is written with accents
};

const Famille kDilatation{"dilatation_thermique",
                          "\n *** erreur de definition de la dilatation les infos lues ne sont pas correctes: ",
                          "\n erreur la dilatation thermique n'est pas adapte a l'element ", nullptr, false};
const Famille kSections{"sections",
                        "\n *** erreur de definition de la section les infos lues ne sont pas correctes: ",
                        "\n erreur la section n'est pas adapte a l'element ",
                        " \n cas des donnees relatives aux sections ", false};
const Famille kVariationSection{"variation_section", "",
                                "\n erreur la variation de section n'est pas adapte a l'element ",
                                " \n cas des donnees relatives aux variations de sections ", false};
const Famille kEpaisseurs{"epaisseurs",
                          "\n *** erreur de definition de l'epaisseur les infos lues ne sont pas correctes: ",
                          "\n erreur l'epaisseur n'est pas adapte a l'element ",
                          " \n cas des données relatives aux épaisseurs d'éléments ", true};
const Famille kLargeurs{"largeurs",
                        "\n *** erreur de definition de la largeur les infos lues ne sont pas correctes: ",
                        "\n erreur la largeur n'est pas adapte a l'element ",
                        " \n cas des données relatives aux largeurs d'éléments ", true};
const Famille kMasseVolumique{
    "masse_volumique", "\n *** erreur de definition de la masse volumique les infos lues ne sont pas correctes: ",
    "\n erreur la masse volumique n'est pas adapte a l'element ",
    " \n cas des données relatives aux masses volumiques ", true};

const char* const kCasLois = " \n cas des donnees relatives aux lois de comportement ";
const char* const kCasHourglass = " \n cas des données relatives aux gestions des modes d'hourglass ";
const char* const kCasStabilisation =
    " \n cas des données relatives a la stabilisation transversale de membrane ou de biel ";
const char* const kCasRepere = " \n cas des donnees relatives a la definition de repere d'anisotropie ";

// The element reference nom (of the mesh nom_mail, or of the first mesh when null). An
// unknown reference or mesh stops the run in the registry; a reference that does not hold
// elements stops it here, with the case line when there is one.
const ReferenceNE& Reference_elements(const LesReferences& lesRef, const std::string& nom,
                                      const std::string* nom_mail, bool accents, const char* cas)
{
  const Reference& ref = lesRef.Trouve(nom, nom_mail);
  const ReferenceNE* ne = ref.Indic() == 2 ? dynamic_cast<const ReferenceNE*>(&ref) : nullptr;
  KV_VERIF(ne != nullptr, (accents ? "\n erreur la référence " : "\n erreur la reference ")
                              << ref.Nom()
                              << (accents ? " ne concerne pas des éléments " : " ne concerne pas des elements ")
                              << (cas != nullptr ? cas : "") << "\n LesMaillages::Completer( .... ");
  return *ne;
}

// Stops the run after the refusal line, the element's geometry and interpolation, and the
// detail when there is one (the element, its reference, the place of the record).
[[noreturn]] void Refus(const char* ligne, const Element& e, const std::string& detail = std::string())
{
  KV_ARRET(ligne << "\n element " << e.Geometrie() << e.Interpolation() << detail
                 << "\n LesMaillages::Completer( etc ... " << std::endl);
}

// Calls f for each element of the reference, in the order of its numbers.
template <class F>
void Pour_chaque_element(LesMaillages& m, const ReferenceNE& ref, F f)
{
  const int nb = ref.Taille();
  for (int k = 1; k <= nb; ++k)
    f(m.Element_LesMaille(ref.Nbmaille(), ref.Numero(k)));
}

// The function a datum names must exist; a section, a thickness or a width is a property
// of the element's shape, taken on its initial shape: its function may depend on the
// position only (X1.. or X1_t0..), not on time nor on any global quantity. lieu: the place
// of the record.
void Verifie_fonction(const Famille& f, const std::string& nom_ref, const std::string& nom,
                      LesFonctions_nD* lesFonctionsnD, const std::string& lieu)
{
  const std::string mot(f.mot_cle);
  const std::string quoi = mot == "sections" ? "la section" : mot == "epaisseurs" ? "l'epaisseur"
                         : mot == "largeurs" ? "la largeur" : "la donnee " + mot;
  const std::string donnee = "\n *** erreur dans la definition de " + quoi + " de la reference " + nom_ref +
                             " via la fonction nD " + nom;
  KV_VERIF(lesFonctionsnD != nullptr && lesFonctionsnD->Existe(nom),
           donnee << " : cette fonction n'existe pas" << lieu << std::endl);
  if (mot != "sections" && mot != "epaisseurs" && mot != "largeurs")
    return;
  const Fonction_nD& fct = *lesFonctionsnD->Trouve(nom);
  KV_VERIF((fct.Depend_M() < 0 || fct.Depend_M0() < 0) && fct.NbVariable_globale() == 0,
           donnee << " : elle doit dependre de la position seule (arguments X1 X2 X3, ou X1_t0 X2_t0 X3_t0) : elle est"
                  << " evaluee une fois sur la forme initiale, une fonction du temps ou d'une grandeur globale"
                  << " n'est pas admise" << lieu << std::endl);
}

// A family whose blocks give a value or an nD function: each element receives
// (keyword, function name or "_"; value or 0).
void Famille_valeur_ou_fonction(LesMaillages& m, const LesReferences& lesRef, const DiversStockage& divStock,
                                const Tableau<BlocDdlLim<BlocScal_ou_fctnD> >& tab, const Famille& f,
                                LesFonctions_nD* lesFonctionsnD)
{
  for (int i = 1; i <= tab.Taille(); ++i)
  {
    const BlocDdlLim<BlocScal_ou_fctnD>& bloc = tab(i);
    const std::string nom_ref = bloc.NomRef();
    double valeur = 0.;
    std::string nom_fonction = "_";
    if (bloc.Val() != nullptr)
      valeur = *bloc.Val();
    else if (bloc.Fct_nD() != nullptr)
      nom_fonction = *bloc.Fct_nD();
    else
    {
      std::cout << f.definition;
      bloc.Affiche();
      KV_ARRET("");
    }
    if (nom_fonction != "_")
      Verifie_fonction(f, nom_ref, nom_fonction, lesFonctionsnD, divStock.Lieu_lecture(f.mot_cle, i));
    const ReferenceNE& ref = Reference_elements(lesRef, nom_ref, bloc.NomMaillage(), f.accents, f.cas);
    Pour_chaque_element(m, ref, [&](Element& e) {
      BlocGen envoi(2, 1);
      envoi.Change_nom(1, f.mot_cle);
      envoi.Change_nom(2, nom_fonction);
      envoi.Change_val(1, valeur);
      if (e.Complete(envoi, lesFonctionsnD) != nullptr)
        return;
      const bool fr = ParaGlob::Francais();
      Refus(f.refus, e,
            "\n reference " + nom_ref + ", element " + std::to_string(e.Num_elt_const()) +
                (fr ? " du maillage " : " of the mesh ") + m.NomMaillage(e.Num_maillage()) +
                divStock.Lieu_lecture(f.mot_cle, i));
    });
  }
}

// The thermal dilatation switched on by block i of dilatation_thermique needs a temperature
// at the nodes of its elements (avant_lois) and, once the laws are bound, a thermo-physical
// law on them, whose alphaT= it reads: else the run stops, naming the record, its reference,
// its place and what is missing.
void Verif_dilatation(LesMaillages& m, const LesReferences& lesRef, const DiversStockage& divStock, bool avant_lois)
{
  const Tableau<BlocDdlLim<BlocScal_ou_fctnD> >& tab = divStock.TabCoefDila();
  for (int i = 1; i <= tab.Taille(); ++i)
  {
    const BlocDdlLim<BlocScal_ou_fctnD>& bloc = tab(i);
    if (bloc.Val() == nullptr || *bloc.Val() != 1.) continue;
    const ReferenceNE& ref = Reference_elements(lesRef, bloc.NomRef(), bloc.NomMaillage(), false, nullptr);
    Pour_chaque_element(m, ref, [&](Element& e) {
      if (e.Id_TypeProblem() != MECA_SOLIDE_DEFORMABLE) return;
      const ElemMeca* em = dynamic_cast<const ElemMeca*>(&e);
      if (em == nullptr || em->Dilatation() != 1) return;
      bool manque = false;
      if (avant_lois)
      {
        for (int n = 1; n <= e.Nombre_noeud() && !manque; ++n)
          manque = !e.Tab_noeud_const()(n)->Existe_ici(TEMP);
      }
      else
        manque = !em->A_loi_thermo_physique();
      if (!manque) return;
      const bool fr = ParaGlob::Francais();
      const std::string quoi =
          avant_lois ? (fr ? "ses noeuds ne portent pas de temperature (a imposer sous blocages, 'TEMP= ...', ou "
                             "a donner sous initialisation)"
                           : "its nodes carry no temperature (to be imposed under blocages, 'TEMP= ...', or given "
                             "under initialisation)")
                     : (fr ? "il n'a pas de loi thermo-physique (choix_materiaux, dont le alphaT= donne la "
                             "dilatation)"
                           : "it has no thermo-physical law (choix_materiaux, whose alphaT= gives the expansion)");
      KV_ARRET((fr ? "\n *** erreur : dilatation_thermique 1 de la reference " : "\n *** error: dilatation_thermique 1 of the reference ")
               << bloc.NomRef() << divStock.Lieu_lecture("dilatation_thermique", i)
               << (fr ? " : l'element " : ": the element ") << e.Num_elt_const()
               << (fr ? " du maillage " : " of the mesh ") << m.NomMaillage(e.Num_maillage()) << ", " << quoi
               << (fr ? "; la dilatation thermique demande une temperature aux noeuds et une loi thermo-physique"
                      : "; the thermal expansion needs a temperature at the nodes and a thermo-physical law")
               << std::endl);
    });
  }
}

// The law of the material of line r of choix_materiaux; a name without a law stops the
// run, naming the line.
LoiAbstraiteGeneral* Loi(const LesLoisDeComp& lesLois, const LesLoisDeComp::RefLoi& r)
{
  const std::string& nom = r.Nom_materiau();
  LoiAbstraiteGeneral* loi = lesLois.PtLoi_abstraite(nom);
  if (loi != nullptr) return loi;
  std::string ligne;
  if (!r.Lieu().empty())
    ligne = "\n choix_materiaux, " + r.Lieu() + " : " +
            (r.Nom_maillage() != nullptr ? "nom_mail= " + *r.Nom_maillage() + " " : std::string()) + r.Nom_ref() +
            " " + nom;
  KV_ARRET("\n *** erreur en lecture: la loi de nom : "
           << nom << " n'existe pas !! revoyez vos donnees " << ligne
           << (ParaGlob::NiveauImpression() > 5 ? "\n LesMaillages::Completer( ... " : ""));
}

// The anisotropy block sent to the elements: the keyword, then the stored names 2, 3, 4
// and 6 (the fifth stays with the store).
BlocGen Bloc_repere(const BlocDdlLim<BlocGen_6_0>& stocke)
{
  BlocGen envoi(5, 0);
  envoi.Change_nom(1, "repere_anisotropie_");
  envoi.Change_nom(2, stocke.Nom(2));
  envoi.Change_nom(3, stocke.Nom(3));
  envoi.Change_nom(4, stocke.Nom(4));
  envoi.Change_nom(5, stocke.Nom(6));
  return envoi;
}

}  // namespace

void LesMaillages::Completer(DiversStockage* divStock, LesLoisDeComp* lesLois, LesFonctions_nD* lesFonctionsnD)
{
  LesMaillages& m = *this;
  const LesReferences& refs = *lesRef;

  // 0. elements whose initial geometry cannot be computed stop the run here, named
  for (int i = 1; i <= nbMaillageTotal; ++i) tabMaillage(i)->Verif_geometrie_elements();

  // 1. thermal dilatation
  Famille_valeur_ou_fonction(m, refs, *divStock, divStock->TabCoefDila(), kDilatation, lesFonctionsnD);

  // 2. constitutive laws: every element of a material reference shares the registry's law
  Verif_dilatation(m, refs, *divStock, true);
  const Tableau<LesLoisDeComp::RefLoi>& refLois = lesLois->TabRefLoi();
  for (int i = 1; i <= refLois.Taille(); ++i)
  {
    const LesLoisDeComp::RefLoi& r = refLois(i);
    const ReferenceNE& ref = Reference_elements(refs, r.Nom_ref(), r.Nom_maillage(), false, kCasLois);
    // looked up at the first element: an empty reference needs no law
    LoiAbstraiteGeneral* loi = nullptr;
    Pour_chaque_element(m, ref, [&](Element& e) {
      if (loi == nullptr)
        loi = Loi(*lesLois, r);
      e.DefLoi(loi);
    });
  }

  Verif_dilatation(m, refs, *divStock, false);

  // 3. sections
  Famille_valeur_ou_fonction(m, refs, *divStock, divStock->TabSect(), kSections, lesFonctionsnD);

  // 4. section variation: (keyword; value)
  const Tableau<BlocDdlLim<BlocScal> >& varSect = divStock->TabVarSect();
  for (int i = 1; i <= varSect.Taille(); ++i)
  {
    const BlocDdlLim<BlocScal>& bloc = varSect(i);
    const ReferenceNE& ref = Reference_elements(refs, bloc.NomRef(), bloc.NomMaillage(), kVariationSection.accents,
                                                kVariationSection.cas);
    Pour_chaque_element(m, ref, [&](Element& e) {
      BlocGen envoi(1, 1);
      envoi.Change_nom(1, kVariationSection.mot_cle);
      envoi.Change_val(1, bloc.Val());
      KV_VERIF(e.Complete(envoi, lesFonctionsnD) != nullptr,
               kVariationSection.refus << "\n element " << e.Geometrie() << " " << e.Interpolation() << " "
                                       << e.TypeProblem() << "\n LesMaillages::Completer( etc ... " << std::endl);
    });
  }

  // 5. to 7. thicknesses, widths, densities
  Famille_valeur_ou_fonction(m, refs, *divStock, divStock->TabEpaiss(), kEpaisseurs, lesFonctionsnD);
  Famille_valeur_ou_fonction(m, refs, *divStock, divStock->TabLargeurs(), kLargeurs, lesFonctionsnD);
  Famille_valeur_ou_fonction(m, refs, *divStock, divStock->TabMasseVolu(), kMasseVolumique, lesFonctionsnD);

  // 8. hourglass control: (kind; coefficient, 0) with the law of the stabilisation
  const Tableau<BlocDdlLim<BlocGen_3_1> >& hourglass = divStock->TabGesHourglass();
  for (int i = 1; i <= hourglass.Taille(); ++i)
  {
    const BlocDdlLim<BlocGen_3_1>& bloc = hourglass(i);
    const ReferenceNE& ref = Reference_elements(refs, bloc.NomRef(), bloc.NomMaillage(), true, kCasHourglass);
    bool loi_cherchee = false;
    LoiAbstraiteGeneral* loi = nullptr;
    Pour_chaque_element(m, ref, [&](Element& e) {
      BlocGen envoi(1, 2);
      envoi.Change_nom(1, bloc.Nom(2));
      envoi.Change_val(1, bloc.Val(1));
      if (!loi_cherchee)
      {
        // an unknown kind stops the run in the conversion
        const Enum_StabHourglass genre = Id_Nom_StabHourglass(bloc.Nom(2).c_str());
        if (genre == STABHOURGLASS_PAR_COMPORTEMENT || genre == STABHOURGLASS_PAR_COMPORTEMENT_REDUIT)
          loi = lesLois->PtLoi_abstraite(bloc.Nom(3));
        loi_cherchee = true;
      }
      KV_VERIF(e.Complet_Hourglass(loi, envoi) != nullptr,
               "\n erreur la gestion d'hourglass: " << bloc << "  n'est pas adapte a l'element "
                                                    << "\n element " << e.Geometrie() << e.Interpolation()
                                                    << "\n LesMaillages::Completer( etc ... " << std::endl);
    });
  }

  // 9. and 10. volume integrals, plain and over time
  Declare_integrales(divStock->TabIntegVol(), false, lesFonctionsnD);
  Declare_integrales(divStock->TtabIntegVol_et_temps(), true, lesFonctionsnD);

  // 11. transverse stabilisation: the keyword and the stored names 2.. in their places,
  // one block shared by the elements of the reference (an element that cannot take it
  // stops with its own message)
  const Tableau<BlocDdlLim<BlocGen_4_0> >& stab = divStock->TabStabMembBiel();
  for (int i = 1; i <= stab.Taille(); ++i)
  {
    const BlocDdlLim<BlocGen_4_0>& bloc = stab(i);
    const ReferenceNE& ref = Reference_elements(refs, bloc.NomRef(), bloc.NomMaillage(), true, kCasStabilisation);
    BlocGen envoi(bloc.DimNom(), 0);
    envoi.Change_nom(1, "stabilisation_transvers_membrane_biel_");
    for (int j = 2; j <= bloc.DimNom(); ++j)
      envoi.Change_nom(j, bloc.Nom(j));
    Pour_chaque_element(m, ref, [&](Element& e) {
      // the record at fault, before the element's message of refusal
      if (Type_geom_generique(e.Id_geometrie()) != SURFACE)
        std::cout << "\n stabilisation_transvers_membrane_biel_, reference " << bloc.NomRef()
                  << divStock->Lieu_lecture("stabilisation_transvers_membrane_biel_", i);
      e.Complete(envoi, lesFonctionsnD);
    });
  }

  // 12. anisotropy frames
  const Tableau<BlocDdlLim<BlocGen_6_0> >& reperes = divStock->TabRepAnisotrope();
  for (int i = 1; i <= reperes.Taille(); ++i)
  {
    const BlocDdlLim<BlocGen_6_0>& bloc = reperes(i);
    const ReferenceNE& ref = Reference_elements(refs, bloc.NomRef(), bloc.NomMaillage(), false, kCasRepere);
    BlocGen envoi = Bloc_repere(bloc);
    Pour_chaque_element(m, ref, [&](Element& e) { e.Complete(envoi, lesFonctionsnD); });
  }

  // 13. and 14. statistics over node references, plain and over time
  Declare_statistiques(divStock->TabStatistique(), false, lesFonctionsnD);
  Declare_statistiques(divStock->TabStatistique_et_temps(), true, lesFonctionsnD);

  // 15. a lone 8-node quadrangle integrated at 4 points has a mode of zero energy, which no
  // neighbour holds: warned of, once per mesh, when no hourglass control holds it either
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Maillage& mail = *tabMaillage(i);
    std::map<std::pair<const Noeud*, const Noeud*>, int> cotes;
    const auto cote = [](const Element& e, int k, int n) {
      const Noeud* a = e.Tab_noeud_const()(k);
      const Noeud* b = e.Tab_noeud_const()(k % n + 1);
      return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    };
    const auto nb_coins = [](const Element& e) {
      const Enum_geom g = e.Id_geometrie();
      return g == QUADRANGLE || g == QUAD_AXI ? 4 : (g == TRIANGLE || g == TRIA_AXI ? 3 : 0);
    };
    for (int j = 1; j <= mail.Nombre_element(); ++j)
    {
      const Element& e = mail.Element_mail(j);
      const int n = nb_coins(e);
      for (int k = 1; k <= n && k <= e.Nombre_noeud(); ++k) ++cotes[cote(e, k, n)];
    }
    int seuls = 0, premier = 0;
    for (int j = 1; j <= mail.Nombre_element(); ++j)
    {
      Element& e = mail.Element_mail(j);
      if (nb_coins(e) != 4 || e.Nombre_noeud() != 8 || e.ElementGeometrique().Nbi() != 4)
        continue;
      const ElemMeca* em = dynamic_cast<const ElemMeca*>(&e);
      if (em == nullptr || em->Type_stabHourglass() != STABHOURGLASS_NON_DEFINIE)
        continue;
      bool voisin = false;
      for (int k = 1; k <= 4 && !voisin; ++k) voisin = cotes[cote(e, k, 4)] > 1;
      if (!voisin && seuls++ == 0)
        premier = j;
    }
    if (seuls > 0)
      std::cout << "\n *** attention: maillage " << mail.NomDuMaillage() << " : " << seuls
                << " quadrangle(s) a 8 noeuds integre(s) en 4 points sans voisin par un cote (element " << premier
                << ") ni controle d'hourglass : un tel element seul a un mode d'energie nulle, qu'un grand pas "
                << "peut declencher (poincon axisymetrique d'un element glisse, leve et ramene : 49204 N au lieu de "
                << "546.65 N)\n prenez au moins deux elements, des quadrangles a 9 noeuds, ou hourglass_gestion_ \n";
  }
}

void LesMaillages::Mise_a_jour_repere_anisotropie(DiversStockage* divStock, LesFonctions_nD* lesFonctionsnD)
{
  LesMaillages& m = *this;
  const Tableau<BlocDdlLim<BlocGen_6_0> >& reperes = divStock->TabRepAnisotrope();
  for (int i = 1; i <= reperes.Taille(); ++i)
  {
    const BlocDdlLim<BlocGen_6_0>& bloc = reperes(i);
    // checked as when the frames were first sent: node numbers are no element numbers
    const ReferenceNE& ref = Reference_elements(*lesRef, bloc.NomRef(), bloc.NomMaillage(), false, kCasRepere);
    BlocGen envoi = Bloc_repere(bloc);
    Pour_chaque_element(m, ref, [&](Element& e) { e.Mise_a_jour_repere_anisotropie(envoi, lesFonctionsnD); });
  }
}
