// Boundaries of all meshes, slave nodes, error per element and external data.

#include "mesh/LesMaillages.h"

#include <iostream>
#include <sstream>

#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/MathUtil.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

// All three refusals below, the unknown mesh name and the two wrong counts, hand this same label
// to MessageBuffer just before they throw.
const char* const texte_donnees_externes = "  LesMaillages::LectureDonneesExternes(...";

// Below this largest reference value the relative error is the error itself.
constexpr double reference_minimale = 1.e-7;

}  // namespace

// ---------------------------------------------------------------- boundaries

bool LesMaillages::CreeElemFront()
{
  // A repeated call finds both tables filled, returns false and leaves the stored pointers as they
  // are; true means that this call built the boundaries.
  if (listFrontiere.Taille() != 0 && tt_noeud_front.Taille() != 0)
    return false;
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->CreeElemFront();
  listFrontiere.Change_taille(nbMaillageTotal);
  tt_noeud_front.Change_taille(nbMaillageTotal);
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    // Addresses are stored, not copies: a later change of a mesh's list shows through these
    // tables, and the entries are valid only as long as the objects they point to.
    listFrontiere(i) = &tabMaillage(i)->ListFront();
    tt_noeud_front(i) = &tabMaillage(i)->Tab_noeud_front();
  }
  return true;
}

// The slave meshes are those numbered 1 to domEsclave, so they must come first in tabMaillage.
// CreeElemFront has to run before this, since the entries come from tt_noeud_front. With
// domEsclave = 2 and five meshes, the result points to the boundary nodes of meshes 1 and 2.
Tableau<Tableau<Noeud*>*> LesMaillages::Tab_noeud_frontiere_esclave()
{
  Tableau<Tableau<Noeud*>*> t(domEsclave);
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard && domEsclave > 0)
    std::cout << "\n >>>> Information maillages : ";
  for (int i = 1; i <= domEsclave; ++i)
  {
    t(i) = tt_noeud_front(i);
    if (bavard)
      std::cout << "\n il y a " << t(i)->Taille() << " noeuds esclaves possible sur front. du maillage " << i;
  }
  return t;
}

// Takes all the nodes of the slave meshes, not just those on the boundary. A first pass counts, so
// that the table is sized once: with meshes of 4 and 3 nodes it has 7 entries, and mesh 2 starts
// at entry 5.
Tableau<Noeud*> LesMaillages::Esclave()
{
  int nb = 0;
  for (int i = 1; i <= domEsclave; ++i)
    nb += tabMaillage(i)->Nombre_noeud();
  Tableau<Noeud*> t(nb);
  int k = 0;
  for (int i = 1; i <= domEsclave; ++i)
  {
    const Maillage& m = *tabMaillage(i);
    for (int j = 1; j <= m.Nombre_noeud(); ++j)
      t(++k) = &m.Noeud_mail(j);
  }
  return t;
}

bool LesMaillages::CreeListFrontiere_ligne_3D()
{
  // As in CreeElemFront, a filled table means the work is done and the caller gets false.
  if (listFront_ligne_3D.Taille() != 0)
    return false;
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->CreeListFrontiere_ligne_3D();
  listFront_ligne_3D.Change_taille(nbMaillageTotal);
  for (int i = 1; i <= nbMaillageTotal; ++i)
    listFront_ligne_3D(i) = &tabMaillage(i)->ListFront_ligne_3D();
  return true;
}

void LesMaillages::AffichageNoeudNonReferencer()
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->AffichageNoeudNonReferencer();
}

// ---------------------------------------------------------------- error per element

Tableau<Tableau<double> > LesMaillages::ErreurSurChaqueElement(int type)
{
  // One row per mesh: sum of the errors, sum of the references, largest error, largest reference,
  // largest relative error. A mesh without deformable solid elements keeps five zeros.
  Tableau<Tableau<double> > res(nbMaillageTotal);
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    Tableau<double>& r = res(i);
    r.Change_taille(5, 0.);
    double somme_err = 0., somme_ref = 0., max_err = 0., max_ref = 0.;
    const Maillage& m = *tabMaillage(i);
    for (int j = 1; j <= m.Nombre_element(); ++j)
    {
      Element& e = m.Element_mail(j);
      // This test has to precede the cast: a dynamic_cast to a reference throws std::bad_cast when
      // the element is of another class.
      if (e.Id_TypeProblem() != MECA_SOLIDE_DEFORMABLE)
        continue;
      double relative = 0., erreur = 0., reference = 0.;
      // The relative value returned here is not used; the second pass sets the one that the
      // element keeps.
      dynamic_cast<ElemMeca&>(e).ErreurElement(type, relative, erreur, reference);
      somme_err += erreur;
      somme_ref += reference;
      max_err = DabsMaX(max_err, erreur);
      max_ref = DabsMaX(max_ref, reference);
    }
    r(1) = somme_err;
    r(2) = somme_ref;
    r(3) = max_err;
    r(4) = max_ref;
  }
  // A second pass is needed because the scale r(4) is the largest reference of the whole mesh,
  // known only once all its elements have been visited.
  for (int k = 1; k <= nbMaillageTotal; ++k)
  {
    Tableau<double>& r = res(k);
    // A null reference field has no scale: the error itself stands for the relative one.
    const bool sans_echelle = r(4) < reference_minimale;
    double max_rel = 0.;
    const Maillage& m = *tabMaillage(k);
    for (int j = 1; j <= m.Nombre_element(); ++j)
    {
      Element& e = m.Element_mail(j);
      if (e.Id_TypeProblem() != MECA_SOLIDE_DEFORMABLE)
        continue;
      ElemMeca& em = dynamic_cast<ElemMeca&>(e);
      // With r(4) = 40, an Erreur_sigma of 3 gives 0.075; with r(4) = 0 it gives 3.
      double relative = sans_echelle ? em.Erreur_sigma() : em.Erreur_sigma() / r(4);
      em.Change_erreur_relative(relative);
      max_rel = DabsMaX(max_rel, relative);
    }
    r(5) = max_rel;
  }
  return res;
}

// ---------------------------------------------------------------- external data

int LesMaillages::Maillage_donnees_externes(const std::string& nom_maillage) const
{
  // The first mesh bearing the name wins. Failure leaves by the exception, so callers use the
  // returned number without testing it.
  for (int i = 1; i <= nbMaillageTotal; ++i)
    if (tabMaillage(i)->NomDuMaillage() == nom_maillage)
      return i;
  std::cout << "\n erreur, on n'a pas trouve un nom de maillage utilisable pour la lecture de "
            << "\n de donnees externes sur fichier !";
  entreePrinc->MessageBuffer(texte_donnees_externes);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Works once per mesh: when stresses and then displacements are read for the same mesh, the second
// call returns at once and does not zero what the first has brought.
void LesMaillages::Prepare_donnees_externes(int i)
{
  if (indicTravail_t(i))
    return;
  Travail_t(i);
  // Only this mesh: data already read for another mesh stays.
  const Maillage& m = *tabMaillage(i);
  for (int j = 1; j <= m.Nombre_noeud(); ++j)
    m.Noeud_mail(j).ZeroVariablesDdl(true);
  // Raised last, so a mesh whose preparation was cut short by an exception is not taken as ready.
  indicTravail_t(i) = true;
}

void LesMaillages::LectureDonneesExternes(int cas, const std::string& nom_maillage)
{
  // Meshes created since the last call get their flag.
  if (indicTravail_t.Taille() < nbMaillageTotal)
    indicTravail_t.Change_taille(nbMaillageTotal);
  switch (cas)
  {
    case 1:  // stresses at the elements
    {
      // The name is resolved before the reader advances, so an unknown mesh consumes no data.
      const int i = Maillage_donnees_externes(nom_maillage);
      const Maillage& m = *tabMaillage(i);
      entreePrinc->NouvelleDonnee();
      // The first integer is read only to get past it. The fail() test below matters even with the
      // start value of -1, because a failed extraction can store 0, which would match an empty
      // mesh.
      int inutile = 0, nb_elem = -1;
      *entreePrinc->flot_donnee >> inutile >> nb_elem;
      // The count is checked before the mesh is touched: a refused file changes nothing.
      if (entreePrinc->flot_donnee->fail() || nb_elem != m.Nombre_element())
      {
        std::cout << "\n erreur (1) dans la lecture externe des contraintes, le nombre d'element interne"
                  << "\n au calcul, et le nombre externe sur fichier est different!";
        entreePrinc->MessageBuffer(texte_donnees_externes);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      // The loop advances again before its first read, so the record that follows the count is
      // passed over.
      entreePrinc->NouvelleDonnee();
      Prepare_donnees_externes(i);
      for (int j = 1; j <= nb_elem; ++j)
      {
        entreePrinc->NouvelleDonnee();
        int num = 0;  // the file's own number, not compared
        *entreePrinc->flot_donnee >> num;
        // Values go by position: a record numbered 12 in third place fills element 3, so the file
        // must follow the mesh order.
        Element& e = m.Element_mail(j);
        // An element of another problem type still uses up its record, which keeps the following
        // ones aligned.
        if (e.Id_TypeProblem() == MECA_SOLIDE_DEFORMABLE)
          dynamic_cast<ElemMeca&>(e).LectureContraintes(entreePrinc);
      }
      break;
    }
    case 2:  // displacements at the nodes
    {
      const int i = Maillage_donnees_externes(nom_maillage);
      const Maillage& m = *tabMaillage(i);
      entreePrinc->NouvelleDonnee();
      // Unlike case 1, the count comes first on its record and the node records follow directly.
      int nb_noeud = -1;
      *entreePrinc->flot_donnee >> nb_noeud;
      if (entreePrinc->flot_donnee->fail() || nb_noeud != m.Nombre_noeud())
      {
        std::cout << "\n erreur (2) dans la lecture externe des contraintes, le nombre de noeuds interne"
                  << "\n au calcul, et le nombre externe sur fichier est different!"
                  << "\n LesMaillages::LectureDonneesExternes( etc ... " << std::endl;
        entreePrinc->MessageBuffer(texte_donnees_externes);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      Prepare_donnees_externes(i);
      for (int l = 1; l <= nb_noeud; ++l)
      {
        entreePrinc->NouvelleDonnee();
        // Node records are also matched by position, and no number is read here before the node
        // takes over the reader.
        m.Noeud_mail(l).LectureDeplacements(entreePrinc);
      }
      break;
    }
    default:
      break;
  }
}
